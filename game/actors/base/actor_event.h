// The numbered events that actors send each other through OnEvent
// (sender, code, a, b, c). Codes 2 and 3 belong to the mini games; 4, 14 and
// those above 28 are sent by nobody.
#pragma once

enum ActorEvent {
  EV_DAMAGE = 0,        // a = hit points to lose
  EV_HEAL = 1,          // a = hit points to gain
  EV_TOUCH = 5,         // the hero touched a monster without stomping it
  EV_STOMP = 6,         // the hero landed on it (or rides it)
  EV_GRAB = 7,          // the hero's grab reaches it
  EV_GRABBED = 8,       // a = the monster's throw kind
  EV_HOLD_AT = 9,       // a = x, b = y, c = facing of the held monster
  EV_RELEASE = 10,      // the hero lets the monster go
  EV_CONSUMED = 11,     // the hero absorbed or threw the monster
  EV_KILL = 12,
  EV_CONTACT = 13,      // a = -1 from an enemy bullet; b = 1 from a fly
  EV_STAR = 15,
  EV_BOX_TOUCH = 16,
  EV_COIN = 17,
  EV_BLOCK_HIT = 18,
  EV_BOMB = 19,
  EV_ONE_UP = 20,
  EV_FRUIT = 21,        // a = fruit kind
  EV_POWER = 22,
  EV_HARM = 23,         // a = hit points to lose
  EV_SCREW_HIT = 24,
  EV_GEM = 25,
  EV_SKATE = 26,        // a = facing for the slide
  EV_STAGE_CLEAR = 27,  // sender null: from the stage frame
  EV_SPRING = 28,
};

// The dying state of every game actor that can die.
constexpr int kStateDying = 13;
