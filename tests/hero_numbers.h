// The hero's jump and knock-back numbers on flat type-1 ground at y 320 from
// the start (100, 300): the same on the test stage and on the demo course.
#pragma once

// A held A gathers the whole jump power; a short press gathers one per poll.
struct HeroJumpRow {
  const char* name;
  int aLast;        // A is down for updates 30..aLast
  int riseUpdate;   // the update that enters RISE
  float riseSpeed;  // vy on entering RISE
  float apexY;
  int apexUpdate;
  float landedY;  // the landing stops at the first whole or half pixel above the ground
};

inline const HeroJumpRow kJumpRows[] = {
    {"Held", 200, 36, -10.0f, 214.5f, 55, 319.5f},
    {"OnePoll", 30, 32, -6.0f, 280.5f, 43, 319.0f},
    {"TwoPolls", 31, 33, -7.0f, 267.0f, 46, 319.0f},
};

// The knock-back of a hit after update 40 from a sender 1 px to the right, or
// at the hero's own x: three frozen updates, a landing on update 65, STAND on 66.
struct HeroHitRow {
  const char* name;
  float senderDx;
  float xAfterHit;
  float xLanded;
};

inline const HeroHitRow kHitRows[] = {
    {"FromTheRight", 1.0f, 90.0f, 46.0f},
    {"FromTheSameX", 0.0f, 113.0f, 157.0f},
};
