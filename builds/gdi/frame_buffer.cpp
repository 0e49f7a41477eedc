/*
 * Owns the windowed picture and its colour header. Create allocates both, and Flip turns the
 * header's colour table into host colours and hands the pixels to the host. FlipStretched doubles
 * a 320x240 picture into a second buffer, made at the first stretched flip, before presenting it.
 */
#include "builds/gdi/frame_buffer.h"

#include <cstring>
#include <new>

#include "engine/host/host.h"

FrameBuffer TheFrameBuffer;

int FrameBuffer::Create() {
  // Releasing first lets Create be called again without leaking the earlier buffers.
  Release();
  // Zero-filled, so that a flip before the first drawing shows colour 0
  // instead of whatever the memory held.
  pixels = new (std::nothrow) uint8_t[kBytes]();
  info = new (std::nothrow) FrameBufferInfo();
  if (!pixels || !info) {
    Release();
    return 0;
  }
  return 1;
}

void FrameBuffer::Release() {
  delete[] pixels;
  pixels = nullptr;
  delete info;
  info = nullptr;
  delete[] stretched_;
  stretched_ = nullptr;
}

void FrameBuffer::Present(const uint8_t* picture) {
  host::Rgb colours[256];
  // The colour table stores blue, green, red; each entry is rebuilt in red, green, blue order for
  // the host.
  for (int i = 0; i < 256; ++i) colours[i] = host::Rgb{info->colours[i].red, info->colours[i].green, info->colours[i].blue};
  host::PresentIndexed(picture, kWidth, colours);
}

void FrameBuffer::Flip() {
  if (!pixels || !info) return;
  Present(pixels);
}

void FrameBuffer::ClearAndFlip(int colour) {
  if (!pixels) return;
  // Only the low byte is used: colour 256 fills with 0.
  std::memset(pixels, colour & 0xFF, kBytes);
  Flip();
}

void FrameBuffer::FlipStretched() {
  if (!pixels || !info) return;
  if (!stretched_) stretched_ = new (std::nothrow) uint8_t[kBytes];
  if (!stretched_) return;
  // The header is set to the half size for this flip and set back to 640x480 afterwards.
  info->header.width = kHalfWidth;
  info->header.height = -kHalfHeight;
  for (int y = 0; y < kHeight; ++y) {
    // Each source row feeds two output rows and each pixel is written twice: output row 5 reads
    // source row 2, and source x = 10 fills x = 20 and 21.
    const uint8_t* src = pixels + (y / 2) * kHalfWidth;
    uint8_t* dst = stretched_ + y * kWidth;
    for (int x = 0; x < kHalfWidth; ++x) dst[2 * x] = dst[2 * x + 1] = src[x];
  }
  Present(stretched_);
  info->header.width = kWidth;
  info->header.height = -kHeight;
}
