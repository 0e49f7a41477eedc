/*
 * Keeps two parallel arrays of run-length frames, the normal and the mirrored form of each
 * picture, filled together by EncodeFrame. Each draw method looks the frame up by number through
 * Normal or Mirrored and blits it to CurrentDrawTarget() in plain, one-colour or blended form.
 * Alloc must come before EncodeFrame, since count is 0 until then and every frame number is
 * refused.
 */
#include "engine/platform/rle_frame_set.h"

#include <new>

void RleFrameSet::Alloc(int n) {
  // Releasing first lets a second Alloc replace the earlier arrays; n <= 0 leaves the set empty
  // with count 0.
  Free();
  if (n <= 0) return;
  normal = new (std::nothrow) RleFrame[n];
  mirrored = new (std::nothrow) RleFrame[n];
  // If either allocation fails, both arrays are released, so count stays 0 and no half-built set
  // is left.
  if (!normal || !mirrored) {
    Free();
    return;
  }
  count = n;
}

void RleFrameSet::EncodeFrame(int i, int width, int height, const uint8_t* pixels) {
  // Encoding into both arrays keeps normal[i] and mirrored[i] the same picture.
  if (i < 0 || i >= count) return;
  EncodeRleFrame(normal[i], pixels, width, height);
  EncodeRleFrameMirrored(mirrored[i], pixels, width, height);
}

void RleFrameSet::Free() {
  // delete[] on null does nothing, so Free also works on an empty set.
  delete[] normal;
  delete[] mirrored;
  normal = nullptr;
  mirrored = nullptr;
  count = 0;
}

void RleFrameSet::Draw(int i, int x, int y) const {
  if (const RleFrame* f = Normal(i)) BlitRleFrame(*f, CurrentDrawTarget(), x, y);
}

void RleFrameSet::DrawMirrored(int i, int x, int y) const {
  if (const RleFrame* f = Mirrored(i)) BlitRleFrame(*f, CurrentDrawTarget(), x, y);
}

void RleFrameSet::DrawFilled(int i, int x, int y, uint8_t colour) const {
  if (const RleFrame* f = Normal(i)) BlitRleFrameFilled(*f, CurrentDrawTarget(), x, y, colour);
}

void RleFrameSet::DrawFilledMirrored(int i, int x, int y, uint8_t colour) const {
  if (const RleFrame* f = Mirrored(i)) BlitRleFrameFilled(*f, CurrentDrawTarget(), x, y, colour);
}

void RleFrameSet::DrawBlended(int i, int x, int y) const {
  if (const RleFrame* f = Normal(i)) BlitRleFrameBlended(*f, CurrentDrawTarget(), x, y);
}

void RleFrameSet::DrawBlendedMirrored(int i, int x, int y) const {
  if (const RleFrame* f = Mirrored(i)) BlitRleFrameBlended(*f, CurrentDrawTarget(), x, y);
}
