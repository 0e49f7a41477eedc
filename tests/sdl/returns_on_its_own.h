// Whether a call that may block on a named pipe returns on its own. A call
// blocked on a pipe that nobody writes never does, so the wait below is only
// there to end the test, and it is long enough for any machine, however busy:
// a call still running after ten seconds is freed by opening the pipes'
// writing ends, so that the test can report it and end.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

inline bool ReturnsOnItsOwn(const std::function<void()>& call, const std::vector<std::string>& pipes) {
  auto done = std::async(std::launch::async, call);
  const bool inTime = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    for (const std::string& pipe : pipes) {
      int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
  }
  return inTime;
}
