// One screen of the game: its view, context, resources and name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/core/resource_table.h"
#include "engine/core/view.h"

class CFrame : public CObject {
 public:
  CFrame() = default;
  CFrame(const CFrame&) = delete;
  CFrame& operator=(const CFrame&) = delete;
  ~CFrame() override;
  CObject* CreateObject() const override;

  // Loads the frame's ini file, initialises view and context, running = 1.
  virtual void Init();
  // The frame's loop. The base one ends the game.
  virtual void Run();
  // Frees the resources, runs the view's Exit and clears the context.
  virtual void Exit();
  virtual void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {}

  void Stop() { running = 0; }
  std::string GetName() const { return name; }
  CContext* GetContext() const { return context; }
  CView* GetView() const { return view; }

  CRes* GetRes(const std::string& fileName) const { return resources.FindRes(fileName); }
  CRes* GetResOfType(const std::string& typeKey) const { return resources.FindResOfType(typeKey); }
  std::string GetSetting(const std::string& key) const { return resources.FindSetting(key); }
  int GetSettingInt(const std::string& key) const { return ParseSettingInt(resources.FindSetting(key)); }

  CView* view = nullptr;
  CContext* context = nullptr;
  ResourceTable resources;
  int running = 0;
  std::string name;
};

// The running frame; null until the frame manager starts.
extern CFrame* CurrentFrame;
// Set when the main window is destroyed; every loop of the program tests it.
extern int QuitRequested;
