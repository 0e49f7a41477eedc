/* Preloaded into a program to time its start: prints on stderr the
   milliseconds from QOR_T0_NS (CLOCK_REALTIME nanoseconds taken just before
   the program was started) to its first window and its first presented
   picture, and the peak memory at that picture. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double SinceStartMs(void) {
  const char* t0 = getenv("QOR_T0_NS");
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  double ns = (double)now.tv_sec * 1e9 + (double)now.tv_nsec;
  return t0 ? (ns - strtod(t0, NULL)) / 1e6 : 0.0;
}

static long PeakKb(void) {
  FILE* f = fopen("/proc/self/status", "r");
  char line[256];
  long kb = 0;
  while (f && fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  if (f) fclose(f);
  return kb;
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
  static void* (*real)(const char*, int, int, int, int, unsigned);
  if (!real) real = (void* (*)(const char*, int, int, int, int, unsigned))dlsym(RTLD_NEXT, "SDL_CreateWindow");
  void* window = real(title, x, y, w, h, flags);
  fprintf(stderr, "first-picture: window %.1f ms\n", SinceStartMs());
  return window;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  static int done;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (!done) {
    done = 1;
    fprintf(stderr, "first-picture: picture %.1f ms, peak %ld kB\n", SinceStartMs(), PeakKb());
  }
}
