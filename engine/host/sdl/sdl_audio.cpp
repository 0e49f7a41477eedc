// Sound effects and the CD-music stand-in over SDL2_mixer. Each sound keeps
// the channel it last played on, so a replay restarts it instead of layering
// a second copy, as a static sound buffer of the original did.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <vector>

#include "engine/host/host.h"

namespace {

struct Sound {
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
};

bool g_audioOpen = false;
std::map<int, Sound> g_sounds;
int g_nextSound = 1;
bool g_musicOpen = false;
Mix_Music* g_music = nullptr;

void Put16(std::vector<uint8_t>* out, uint32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutId(std::vector<uint8_t>* out, const char* id) { out->insert(out->end(), id, id + 4); }

// The mixer converts what it loads to its own format; handing it a minimal
// WAVE image lets it do that for every rate and depth.
std::vector<uint8_t> WaveImage(const host::PcmFormat& f, const uint8_t* bytes, size_t size) {
  std::vector<uint8_t> out;
  uint32_t data = static_cast<uint32_t>(size);
  PutId(&out, "RIFF");
  Put32(&out, 36 + data);
  PutId(&out, "WAVE");
  PutId(&out, "fmt ");
  Put32(&out, 16);
  Put16(&out, f.formatTag);
  Put16(&out, f.channels);
  Put32(&out, f.samplesPerSec);
  Put32(&out, f.samplesPerSec * f.blockAlign);
  Put16(&out, f.blockAlign);
  Put16(&out, f.bitsPerSample);
  PutId(&out, "data");
  Put32(&out, data);
  out.insert(out.end(), bytes, bytes + data);
  return out;
}

void FreeMusic() {
  if (!g_music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(g_music);
  g_music = nullptr;
}

}  // namespace

namespace host {

bool AudioOpen() {
  if (g_audioOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  g_audioOpen = true;
  return true;
}

void AudioClose() {
  if (!g_audioOpen) return;
  FreeMusic();
  g_musicOpen = false;
  Mix_HaltChannel(-1);
  for (auto& entry : g_sounds) Mix_FreeChunk(entry.second.chunk);
  g_sounds.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_audioOpen = false;
}

int SoundCreate(const PcmFormat& format, const uint8_t* bytes, size_t size) {
  if (!g_audioOpen || !bytes || format.blockAlign == 0) return 0;
  size -= size % format.blockAlign;  // whole sample frames only
  if (size == 0 || size > 0x7FFFFFF0u) return 0;
  std::vector<uint8_t> image = WaveImage(format, bytes, size);
  SDL_RWops* rw = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return 0;
  int id = g_nextSound++;
  g_sounds[id].chunk = chunk;
  return id;
}

void SoundPlay(int id) {
  auto it = g_sounds.find(id);
  if (it == g_sounds.end()) return;
  Sound& s = it->second;
  if (s.channel >= 0 && Mix_Playing(s.channel) && Mix_GetChunk(s.channel) == s.chunk) {
    s.channel = Mix_PlayChannel(s.channel, s.chunk, 0);
    return;
  }
  s.channel = Mix_PlayChannel(-1, s.chunk, 0);
  if (s.channel < 0) {
    // Every channel busy: the original mixed any number of buffers at once.
    int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(count * 2);
    s.channel = Mix_PlayChannel(-1, s.chunk, 0);
  }
}

void SoundStop(int id) {
  auto it = g_sounds.find(id);
  if (it == g_sounds.end()) return;
  Sound& s = it->second;
  if (s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk) Mix_HaltChannel(s.channel);
  s.channel = -1;
}

void SoundDestroy(int id) {
  auto it = g_sounds.find(id);
  if (it == g_sounds.end()) return;
  SoundStop(id);
  Mix_FreeChunk(it->second.chunk);
  g_sounds.erase(it);
}

bool MusicOpen() {
  g_musicOpen = g_audioOpen;
  return g_musicOpen;
}

void MusicClose() {
  FreeMusic();
  g_musicOpen = false;
}

bool MusicPlayTrack(int track) {
  if (!g_musicOpen || track < 1 || track > 99) return false;
  FreeMusic();
  static const char* const kEndings[] = {"ogg", "flac", "wav", "mp3"};
  for (const char* ending : kEndings) {
    char path[32];
    std::snprintf(path, sizeof path, "music/track%02d.%s", track, ending);
    std::FILE* probe = std::fopen(path, "rb");
    if (!probe) continue;
    std::fclose(probe);
    g_music = Mix_LoadMUS(path);
    if (g_music) break;
  }
  if (!g_music) return false;
  return Mix_PlayMusic(g_music, 1) == 0;
}

bool MusicIsPlaying() { return g_musicOpen && g_music && Mix_PlayingMusic(); }

void MusicStop() {
  if (g_music) Mix_HaltMusic();
}

}  // namespace host
