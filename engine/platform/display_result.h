// Result codes of the display operations, with the values the game's error
// boxes and callers know them by.
#pragma once

#include <cstdint>

using DisplayResult = uint32_t;

constexpr DisplayResult kDdOk = 0;
constexpr DisplayResult kDdErrGeneric = 0x80004005u;
constexpr DisplayResult kDdErrUnsupported = 0x80004001u;
constexpr DisplayResult kDdErrOutOfMemory = 0x8007000Eu;
constexpr DisplayResult kDdErrInvalidParams = 0x80070057u;
constexpr DisplayResult kDdErrException = 0x88760037u;
constexpr DisplayResult kDdErrInvalidObject = 0x88760082u;
constexpr DisplayResult kDdErrInvalidRect = 0x88760096u;
constexpr DisplayResult kDdErrSurfaceBusy = 0x887601AEu;
constexpr DisplayResult kDdErrSurfaceLost = 0x887601C2u;
constexpr DisplayResult kDdErrWasStillDrawing = 0x8876021Cu;
constexpr DisplayResult kDdErrNoBltHw = 0x8876023Fu;
