// The numbered messages that actors and game progress send to the running frame.
#pragma once

enum FrameMessage {
  FM_SUCCESS = 0,
  FM_FAIL = 1,
  FM_STAGE_CLEAR = 2,
  FM_NO_POWER = 3,
  FM_MESSAGE = 4,
  FM_GAME_OVER = 5,
};
