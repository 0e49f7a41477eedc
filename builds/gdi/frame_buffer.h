// The windowed program's picture: an 8-bit top-down frame buffer of 640x480
// in memory with its DIB header and colour table. Every software drawer
// writes into it with the row step 640 and without any lock; a flip hands it
// to the window through the colour table.
#pragma once

#include <cstdint>

struct DibHeader {
  uint32_t size = 40;
  int32_t width = 640;
  int32_t height = -480;  // negative: rows top to bottom
  uint16_t planes = 1;
  uint16_t bitCount = 8;
  uint32_t compression = 0;  // BI_RGB
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t coloursUsed = 0;
  uint32_t coloursImportant = 0;
};

struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
};

struct FrameBufferInfo {
  DibHeader header;
  RgbQuad colours[256];  // written by the palette
};

class FrameBuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kBytes = kWidth * kHeight;
  // The movie picture that FlipStretched doubles.
  static constexpr int kHalfWidth = 320;
  static constexpr int kHalfHeight = 240;

  FrameBuffer() = default;
  ~FrameBuffer() { Release(); }
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  // The pixels and the header with a black colour table; 1, or 0 when memory
  // is out (then nothing is drawn or shown).
  int Create();
  void Release();
  // Shows the 640x480 pixels 1:1 through the colour table.
  void Flip();
  // Fills every pixel with one colour index, then flips.
  void ClearAndFlip(int colour);
  // Shows the first 320x240 pixels (row step 320) at double size over the
  // whole 640x480 picture.
  void FlipStretched();

  FrameBufferInfo* info = nullptr;
  uint8_t* pixels = nullptr;

 private:
  void Present(const uint8_t* picture);

  uint8_t* stretched_ = nullptr;  // made at the first stretched flip
};

extern FrameBuffer TheFrameBuffer;
