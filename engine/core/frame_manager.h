// Holds the frame types and every named frame, and runs frames by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/frame.h"

struct FrameType {
  const std::type_info* frameClass = nullptr;
  const std::type_info* viewClass = nullptr;
  const std::type_info* contextClass = nullptr;
};

class FrameManager {
 public:
  FrameManager() = default;
  FrameManager(const FrameManager&) = delete;
  FrameManager& operator=(const FrameManager&) = delete;
  ~FrameManager() { ClearFrames(); }

  void AddFrameType(const std::string& typeName, const std::type_info& frameClass,
                    const std::type_info& viewClass, const std::type_info& contextClass);
  // Makes the view, the context and the frame of a type; nothing for an unknown type.
  void CreateFrame(const std::string& typeName, const std::string& instanceName);
  // Runs frames from `start` until one quits, the window goes or a name is unknown.
  void RunFrames(const std::string& start);
  // Stops the running frame; the manager then runs the frame of this name.
  void ChangeFrame(const std::string& frameName);
  // Stops the running frame and the manager.
  void QuitGame();
  void ClearFrames();

  CFrame* FindFrame(const std::string& name) const;
  const std::map<std::string, std::unique_ptr<FrameType>>& Types() const { return types_; }
  const std::map<std::string, std::unique_ptr<CFrame>>& Frames() const { return frames_; }
  const std::string& Next() const { return next_; }
  bool IsRunning() const { return running_ != 0; }
  // Lets a test or a second run start the manager afresh.
  void Reset() {
    ClearFrames();
    next_.clear();
    running_ = 1;
  }

 private:
  std::map<std::string, std::unique_ptr<FrameType>> types_;
  std::map<std::string, std::unique_ptr<CFrame>> frames_;
  std::string next_;
  int running_ = 1;
};

extern FrameManager TheFrameManager;
