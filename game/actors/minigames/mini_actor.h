// Small services that the mini games' actors share: their set-up from the
// running frame's files, the heroes' reading of the pad (presses, pushes left
// and right), their messages to the frame and the one event body of the
// soccer barrier and the basket.
#pragma once

#include <cstdint>

class C2dActor;
class CController;
class CObject;

// Sprite and animation by file name from the running frame (null when not
// loaded), opaque and unfilled, with its size and position.
void SetUpMiniActor(C2dActor* actor, const char* sprName, const char* actName, float width, float height, float x,
                    float y);

// The controller a mini hero reads; null reads as nothing pressed.
bool PadPressed(const CController* pad, int button);
bool PadButtonUp(const CController* pad, int button);
// Right is the pad's direction 2 or 3, left 7 or 8; the others are neither.
bool PadRight(const CController* pad);
bool PadLeft(const CController* pad);
// A push of p: right adds p to vx (at most 4) and faces right, left takes p
// off (at least -4) and faces left. Neither direction stops the actor when
// stopWhenNeither, else leaves it as it is. True when a direction was held.
bool PushHero(C2dActor* actor, const CController* pad, float p, bool stopWhenNeither);

// A message to the running frame (a = b = c = 0); nothing without one.
void TellFrame(CObject* sender, int32_t code);

// Code 0 puts the actor back in state 0; other codes are ignored.
void RestartOnCodeZero(C2dActor* actor, int32_t code);
