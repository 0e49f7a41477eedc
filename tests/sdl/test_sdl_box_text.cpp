// The texts of message boxes: the game's EUC-KR bytes become UTF-8 for the
// desktop, and a byte that is no EUC-KR text is shown as \xHH instead of
// vanishing, so that a file named in a box can still be found.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/host.h"
#include "tests/sdl/no_display.h"

TEST(SdlBoxText, UndecodableBytesAreShownAsTheirValues) {
  struct Case {
    const char* name;
    const char* text;
    const char* shown;
  } cases[] = {
      {"plain text", "Pic :: Cannot find File : demo.pal", "Pic :: Cannot find File : demo.pal"},
      {"Hangul", "\xC7\xD1\xB1\xDB.pal", "\xED\x95\x9C\xEA\xB8\x80.pal"},
      {"a byte that leads nothing", "demo.pa\xFFle.pal", "demo.pa\\xFFle.pal"},
      {"a lead byte at the end", "ab\xB0", "ab\\xB0"},
      {"a lead byte before plain text", "\xB0\x41.pal", "\\xB0A.pal"},
      {"a byte below the lead bytes", "x\x80y", "x\\x80y"},
      {"a pair outside the character set", "\xC9\xA1z", "\\xC9\\xA1z"},
      {"Hangul after a bad byte", "\xFF\xC7\xD1", "\\xFF\xED\x95\x9C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoDisplay noDisplay;
    testing::internal::CaptureStderr();
    host::ShowMessageBox("\xBF\xA1\xB7\xAF", c.text);
    const std::string said = testing::internal::GetCapturedStderr();
    const size_t lineEnd = said.find('\n');
    EXPECT_EQ(said.substr(0, lineEnd == std::string::npos ? said.size() : lineEnd + 1),
              std::string("\xEC\x97\x90\xEB\x9F\xAC: ") + c.shown + "\n");
    // Without a display the box cannot open: the host says why.
    EXPECT_EQ(said.find("(the message box could not be shown: ", lineEnd), lineEnd + 1) << said;
  }
}
