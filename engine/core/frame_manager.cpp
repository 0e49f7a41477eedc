/*
 * Keeps the registered frame types and the named frame instances, and runs the frames one after
 * another. A frame's Run returns once the frame is stopped, and the name set by ChangeFrame picks
 * the frame that runs next.
 */
#include "engine/core/frame_manager.h"

#include <cstdio>

FrameManager TheFrameManager;

void FrameManager::AddFrameType(const std::string& typeName, const std::type_info& frameClass,
                                const std::type_info& viewClass, const std::type_info& contextClass) {
  auto type = std::make_unique<FrameType>();
  type->frameClass = &frameClass;
  type->viewClass = &viewClass;
  type->contextClass = &contextClass;
  // A type name registered twice keeps only the later classes.
  types_[typeName] = std::move(type);
}

void FrameManager::CreateFrame(const std::string& typeName, const std::string& instanceName) {
  auto it = types_.find(typeName);
  if (it == types_.end()) return;
  const FrameType& type = *it->second;
  CView* view = NewObjectAs<CView>(*type.viewClass);
  CContext* context = NewObjectAs<CContext>(*type.contextClass);
  CFrame* frame = NewObjectAs<CFrame>(*type.frameClass);
  if (!frame) {
    delete view;
    delete context;
    return;
  }
  frame->name = instanceName;
  frame->view = view;
  frame->context = context;
  // Replaces any frame already held under the same instance name.
  frames_[instanceName].reset(frame);
}

CFrame* FrameManager::FindFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

namespace {

// The run ends silently where a frame's name leads nowhere; one line on stderr
// tells which name it was (bytes that are no text as \xHH).
void ReportUnknownFrame(const std::string& name) {
  std::string shown;
  for (unsigned char c : name) {
    char text[5];
    // Control bytes and bytes from 0x7F up print as \xHH, so 0x1B becomes \x1B. The text buffer
    // holds those four characters plus the terminator.
    std::snprintf(text, sizeof text, c < 0x20 || c >= 0x7F ? "\\x%02X" : "%c", c);
    shown += text;
  }
  std::fprintf(stderr, "Qor: no frame is named \"%s\"; the run ends.\n", shown.c_str());
}

}  // namespace

void FrameManager::RunFrames(const std::string& start) {
  next_ = start;
  CurrentFrame = FindFrame(next_);
  while (running_) {
    if (QuitRequested) break;
    if (!CurrentFrame) {
      ReportUnknownFrame(next_);
      break;
    }
    CurrentFrame->Init();
    CurrentFrame->Run();
    // After a quit request Exit is skipped, and the loop ends at its next check. If Run returned
    // without a ChangeFrame, next_ still names the same frame, which is initialised and run again.
    if (!QuitRequested) CurrentFrame->Exit();
    CurrentFrame = FindFrame(next_);
  }
  CurrentFrame = nullptr;
}

void FrameManager::ChangeFrame(const std::string& frameName) {
  if (CurrentFrame) CurrentFrame->Stop();
  next_ = frameName;
}

void FrameManager::QuitGame() {
  if (CurrentFrame) CurrentFrame->Stop();
  running_ = 0;
}

void FrameManager::ClearFrames() {
  types_.clear();
  frames_.clear();
}
