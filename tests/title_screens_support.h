// Running the logo, title and credits frames on the fake host with the demo data.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/2d/view_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/display.h"
#include "engine/platform/sound.h"
#include "game/screens/logo_frame.h"
#include "game/screens/progress.h"
#include "game/screens/staff_frame.h"
#include "game/screens/staff_view.h"
#include "game/screens/startup.h"
#include "game/screens/title_frame.h"
#include "game/screens/title_view.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"

// The two controllers with the keys the program gives the keyboard.
inline void MakePads() { CreateControllers(); }

// The display and the sound device, as start-up brings them up.
inline void StartDevices() {
  InitDirectDraw();
  InitSound();
}
// The engine and the progress at their start, with the pads and the devices up.
inline void StartScreenTest() {
  ResetEngineGlobals();
  ResetProgress();
  MakePads();
  StartDevices();
}
inline void StopDevices() {
  StopCdAudio();
  ReleaseSound();
  ReleaseDirectDraw();
}

// Registers one of the three screens alone, so that its run ends where it
// changes to another frame.
inline void RegisterScreen(const std::string& name) {
  FrameManager& fm = TheFrameManager;
  if (name == "vuqlogo") {
    fm.AddFrameType("logoframe", typeid(CLogoFrame), typeid(C2dView), typeid(CContext));
    fm.CreateFrame("logoframe", "vuqlogo");
  } else if (name == "title") {
    fm.AddFrameType("titleframe", typeid(CTitleFrame), typeid(CTitleView), typeid(CContext));
    fm.CreateFrame("titleframe", "title");
  } else if (name == "staff") {
    fm.AddFrameType("staff", typeid(CStaffFrame), typeid(CStaffView), typeid(CContext));
    fm.CreateFrame("staff", "staff");
  }
}

// Names the sounds played, by matching the samples the host was given against
// the demo data's sound files while the frame still holds them.
class SoundNames {
 public:
  explicit SoundNames(std::vector<std::string> files) : files_(std::move(files)) {}
  // Call while the sounds exist (from a pump hook).
  void Learn() {
    for (int id = 1; id < 64; ++id) {
      if (names_.count(id)) continue;
      const std::vector<uint8_t>& bytes = fakehost::SoundBytes(id);
      if (bytes.empty()) continue;
      for (const std::string& file : files_)
        if (bytes == DemoDataDir::SoundSamples(file)) names_[id] = file;
    }
  }
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (int id : fakehost::SoundsPlayed()) {
      auto it = names_.find(id);
      out.push_back(it == names_.end() ? "?" : it->second);
    }
    return out;
  }
  int Count(const std::string& file) const {
    int n = 0;
    for (const std::string& name : Played()) n += name == file;
    return n;
  }

 private:
  std::vector<std::string> files_;
  std::map<int, std::string> names_;
};
