// The body of every fuzz target: one plain function per loader, so that the
// test run can replay the seed corpora and past crashes through the same code
// (tests/fuzz/test_fuzz_replay.cpp). Each fuzz_*.cpp defines LLVMFuzzerTestOneInput
// only when built as a libFuzzer program (QOR_FUZZER_MAIN).
#pragma once

#include <cstddef>
#include <cstdint>

int FuzzMap(const uint8_t* data, size_t size);
int FuzzMapAttr(const uint8_t* data, size_t size);
int FuzzTile(const uint8_t* data, size_t size);
int FuzzTileAttr(const uint8_t* data, size_t size);
int FuzzSpr(const uint8_t* data, size_t size);
int FuzzAct(const uint8_t* data, size_t size);
int FuzzPic(const uint8_t* data, size_t size);
int FuzzPal(const uint8_t* data, size_t size);
int FuzzScript(const uint8_t* data, size_t size);
int FuzzMacro(const uint8_t* data, size_t size);
int FuzzIni(const uint8_t* data, size_t size);
int FuzzFont(const uint8_t* data, size_t size);
int FuzzWave(const uint8_t* data, size_t size);
// The real SDL host's sound conversion (fuzz/host, replayed by the SDL host's tests).
int FuzzSoundConvert(const uint8_t* data, size_t size);
