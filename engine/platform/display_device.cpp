/*
 * Keeps a full-screen display in memory. SetDisplayMode records one of two accepted modes, and
 * CreateFlippingChain allocates a front and a back plane for it. Flip swaps their pixel buffers
 * and hands the new front to the host, as RGB565 or as indices through the attached palette.
 * FailDisplayModes makes every mode change fail for tests. Allocations use nothrow new, so
 * failures come back as null or an error code.
 */
#include "engine/platform/display_device.h"

#include <new>

#include "engine/host/host.h"

namespace {
bool g_failModes = false;
}

void FailDisplayModes(bool fail) { g_failModes = fail; }

std::unique_ptr<DisplaySurface> NewDisplaySurface(int width, int height, int bytesPerPixel) {
  // Rejects sizes outside 1..4096 by 1..65536 and depths other than 1 or 2 bytes; at the largest,
  // 4096 * 2 * 65536 bytes is 512 MiB.
  if (width <= 0 || height <= 0 || width > 4096 || height > 65536 || bytesPerPixel < 1 || bytesPerPixel > 2)
    return nullptr;
  std::unique_ptr<DisplaySurface> s(new (std::nothrow) DisplaySurface);
  if (!s) return nullptr;
  s->width = width;
  s->height = height;
  s->bytesPerPixel = bytesPerPixel;
  // Here the pitch equals the row width, unlike the planes, whose pitch is fixed.
  s->pitch = width * bytesPerPixel;
  const size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(height);
  s->pixels.reset(new (std::nothrow) uint8_t[bytes]());
  if (!s->pixels) return nullptr;
  return s;
}

namespace {
std::unique_ptr<DisplaySurface> NewPlane(int width, int height, int bytesPerPixel) {
  std::unique_ptr<DisplaySurface> s(new (std::nothrow) DisplaySurface);
  // Every plane row starts kPlanePitch bytes after the last, so a row must fit in 704 bytes: 640
  // at 1 byte and 320 at 2 both take 640.
  if (!s || width * bytesPerPixel > kPlanePitch) return nullptr;
  s->width = width;
  s->height = height;
  s->bytesPerPixel = bytesPerPixel;
  s->pitch = kPlanePitch;
  s->pixels.reset(new (std::nothrow) uint8_t[static_cast<size_t>(kPlanePitch) * height]());
  if (!s->pixels) return nullptr;
  return s;
}
}  // namespace

DisplayResult DisplayDevice::SetDisplayMode(int width, int height, int bitsPerPixel) {
  // Only the two game modes pass, and the chain is left as it was; it has to be created again for
  // the new mode.
  if (g_failModes) return kDdErrUnsupported;
  if (!((width == 640 && height == 480 && bitsPerPixel == 8) ||
        (width == 320 && height == 240 && bitsPerPixel == 16)))
    return kDdErrInvalidParams;
  modeWidth = width;
  modeHeight = height;
  modeBits = bitsPerPixel;
  return kDdOk;
}

DisplayResult DisplayDevice::CreateFlippingChain() {
  ReleaseChain();
  // Before any successful SetDisplayMode there is no mode to build planes for.
  if (modeBits == 0) return kDdErrInvalidParams;
  const int bytes = modeBits / 8;
  front_ = NewPlane(modeWidth, modeHeight, bytes);
  back_ = NewPlane(modeWidth, modeHeight, bytes);
  if (!front_ || !back_) {
    // Both planes are kept or neither is.
    ReleaseChain();
    return kDdErrOutOfMemory;
  }
  return kDdOk;
}

void DisplayDevice::ReleaseChain() {
  front_.reset();
  back_.reset();
  // The palette is not owned here; only the attachment is dropped.
  palette_ = nullptr;
}

DisplayResult DisplayDevice::Flip() {
  if (!front_ || !back_) return kDdErrSurfaceLost;
  if (back_->locked) return kDdErrSurfaceBusy;
  // Swapping buffer pointers moves no pixels, so the back plane now holds the previous front
  // picture.
  front_->pixels.swap(back_->pixels);
  Present();
  return kDdOk;
}

void DisplayDevice::Present() {
  // 16-bit planes go out as RGB565 with the pitch counted in pixels: 704 / 2 = 352.
  if (front_->bytesPerPixel == 2) {
    host::PresentRgb565(reinterpret_cast<const uint16_t*>(front_->pixels.get()), front_->pitch / 2, front_->width,
                        front_->height);
    return;
  }
  // Without a palette an 8-bit display shows black.
  host::Rgb colours[256];
  if (palette_)
    for (int i = 0; i < 256; ++i)
      colours[i] = host::Rgb{palette_->entries[i].red, palette_->entries[i].green, palette_->entries[i].blue};
  host::PresentIndexed(front_->pixels.get(), front_->pitch, colours);
}
