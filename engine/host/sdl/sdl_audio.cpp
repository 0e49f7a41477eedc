// Sound effects and the CD-music stand-in over SDL2_mixer. Each sound keeps
// the channel it last played on, so a replay restarts it instead of layering
// a second copy, as a static sound buffer of the original did.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/sdl/regular_file.h"
#include "engine/host/sdl/sound_convert.h"

namespace {

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
  void operator()(Mix_Music* music) const {
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
};

struct Sound {
  std::vector<uint8_t> samples;  // in the device's format; the chunk plays them in place
  std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // declared last, so freed first
  int channel = -1;
};

struct AudioState {
  bool open = false;
  std::map<int, Sound> sounds;
  int nextSound = 1;
  bool musicOpen = false;
  std::unique_ptr<Mix_Music, MusicFree> music;
};

// Never destroyed: sounds are released from destructors that may run while
// the program exits, in whatever order the files' objects go.
AudioState& A() {
  static AudioState* const state = new AudioState;
  return *state;
}

// The device's own format, which every sound is converted to once, when made.
bool DeviceFormat(sdlhost::SampleFormat* device) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return false;
  *device = sdlhost::SampleFormat{format, channels, rate};
  return true;
}

// One music file, opened as a plain file only (a pipe would block the game,
// a directory is no music); null when it is not one or will not load.
Mix_Music* OpenMusicFile(const std::string& path, Mix_MusicType type) {
  std::FILE* file = sdlhost::OpenRegularFile(path);
  if (!file) return nullptr;
  SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
  if (!rw) {
    std::fclose(file);
    return nullptr;
  }
  return Mix_LoadMUSType_RW(rw, type, 1);  // the music owns the file from here, or closes it
}

}  // namespace

namespace host {

bool AudioOpen() {
  AudioState& a = A();
  if (a.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  a.open = true;
  return true;
}

void AudioClose() {
  AudioState& a = A();
  if (!a.open) return;
  a.music.reset();
  a.musicOpen = false;
  Mix_HaltChannel(-1);
  a.sounds.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
}

int SoundCreate(const PcmFormat& format, const uint8_t* bytes, size_t size) {
  AudioState& a = A();
  sdlhost::SampleFormat device;
  if (!a.open || !bytes || !DeviceFormat(&device)) return 0;
  Sound sound;
  if (!sdlhost::ConvertSound(format, bytes, size, device, &sound.samples)) return 0;
  sound.chunk.reset(Mix_QuickLoad_RAW(sound.samples.data(), static_cast<Uint32>(sound.samples.size())));
  if (!sound.chunk) return 0;
  const int id = a.nextSound++;
  a.sounds.emplace(id, std::move(sound));
  return id;
}

void SoundPlay(int id) {
  auto it = A().sounds.find(id);
  if (it == A().sounds.end()) return;
  Sound& s = it->second;
  Mix_Chunk* chunk = s.chunk.get();
  if (s.channel >= 0 && Mix_Playing(s.channel) && Mix_GetChunk(s.channel) == chunk) {
    s.channel = Mix_PlayChannel(s.channel, chunk, 0);
    return;
  }
  s.channel = Mix_PlayChannel(-1, chunk, 0);
  if (s.channel < 0) {
    // Every channel busy: the original mixed any number of buffers at once.
    int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(count * 2);
    s.channel = Mix_PlayChannel(-1, chunk, 0);
  }
}

void SoundStop(int id) {
  auto it = A().sounds.find(id);
  if (it == A().sounds.end()) return;
  Sound& s = it->second;
  if (s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk.get()) Mix_HaltChannel(s.channel);
  s.channel = -1;
}

void SoundDestroy(int id) {
  auto it = A().sounds.find(id);
  if (it == A().sounds.end()) return;
  SoundStop(id);
  A().sounds.erase(it);  // the chunk halts every channel still playing it
}

bool MusicOpen() {
  A().musicOpen = A().open;
  return A().musicOpen;
}

void MusicClose() {
  A().music.reset();
  A().musicOpen = false;
}

bool MusicPlayTrack(int track, const std::vector<std::string>& files) {
  AudioState& a = A();
  if (!a.musicOpen || track < 1 || track > 99) return false;
  a.music.reset();
  static const struct {
    const char* ending;
    Mix_MusicType type;
  } kKinds[] = {{".ogg", MUS_OGG}, {".flac", MUS_FLAC}, {".wav", MUS_WAV}, {".mp3", MUS_MP3}};
  for (const std::string& path : files) {
    for (const auto& kind : kKinds) {
      const size_t n = SDL_strlen(kind.ending);
      if (path.size() >= n && SDL_strcasecmp(path.c_str() + path.size() - n, kind.ending) == 0)
        a.music.reset(OpenMusicFile(path, kind.type));
    }
    if (a.music) break;
  }
  if (!a.music) return false;
  return Mix_PlayMusic(a.music.get(), 1) == 0;
}

bool MusicIsPlaying() { return A().musicOpen && A().music && Mix_PlayingMusic(); }

void MusicStop() {
  if (A().music) Mix_HaltMusic();
}

}  // namespace host
