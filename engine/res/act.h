// Animation tables (type key "act"): per action a list of frames, each with a
// spawn point, an attack box and the sprite pieces drawn for it.
#pragma once

#include <cstdint>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"

struct FramePart {
  int32_t x = 0;  // top-left corner of the picture from the actor's drawing origin
  int32_t y = 0;
  int32_t sprFrame = 0;  // frame of the actor's CSpr
};

struct ActionFrame {
  int32_t spawnBox[4] = {};  // the first two are where projectiles start (x, y)
  int32_t hitBox[4] = {};    // x1, y1, x2, y2 of the attack box; x1 == x2: none
  std::vector<FramePart> parts;
  int32_t partCount = 0;
};

struct ActionList {
  std::vector<ActionFrame> frames;
  int32_t frameCount = 0;
};

class CAct : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CAct; }
  // Boxes "Cannot find File : <path>", or "Illegal file format" and the path.
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);

  // Null for an action or frame outside the table.
  const ActionList* Action(int action) const {
    if (action < 0 || action >= actionCount) return nullptr;
    return &actions[static_cast<size_t>(action)];
  }
  const ActionFrame* Frame(int action, int frame) const {
    const ActionList* list = Action(action);
    if (!list || frame < 0 || frame >= list->frameCount) return nullptr;
    return &list->frames[static_cast<size_t>(frame)];
  }
  void Clear();

  // Filled by the loader; read-only afterwards, so pointers into it stay valid.
  std::vector<ActionList> actions;
  int32_t actionCount = 0;
};

class CSpr;
// Draws every part of frame `frame` of action `action` at (x + part.x, y + part.y),
// opaque and never mirrored; indices outside the tables draw nothing. The back
// buffer must be locked. Belongs to the drawing side.
void DrawActionFrame(int x, int y, const CAct* act, const CSpr* spr, int action, int frame);
