/*
 * Tests file access by data name. ResolveDataPath maps a name written in any letter case, with
 * slashes or backslashes, onto the name on disk and prefers an exact match. DiskFile opens through
 * that lookup and is checked for reads, writes, seeks and sizes. ReadFileBytes and ReadWholeFile
 * open plain files only. Each test first makes a ScratchDir and then uses names relative to the
 * working folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/disk_file.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

TEST(DiskFile, NamesMatchExactlyThenIgnoringCase) {
  ScratchDir dir("names");
  fs::create_directories("Data/Sub");
  ScratchDir::Write("Data/Sub/Hero.SPR", std::string("x"));
  ScratchDir::Write("exact.ini", std::string("e"));
  // Both spellings exist, so the first two cases show that an exact match is taken before any
  // case-blind one.
  ScratchDir::Write("EXACT.INI", std::string("E"));
  struct Case {
    const char* name;
    const char* resolved;
  } cases[] = {
      {"exact.ini", "exact.ini"},
      {"EXACT.INI", "EXACT.INI"},
      {"data/sub/hero.spr", "Data/Sub/Hero.SPR"},
      {"DATA\\SUB\\HERO.spr", "Data/Sub/Hero.SPR"},
      {"Data/Sub/Hero.SPR", "Data/Sub/Hero.SPR"},
      {"data\\none.spr", "data/none.spr"},
  };
  // A name found nowhere comes back with its backslashes turned to slashes and its case kept, as
  // "data\\none.spr" becomes "data/none.spr".
  for (const Case& c : cases) EXPECT_EQ(ResolveDataPath(c.name), c.resolved) << c.name;
  DiskFile f;
  // Open takes the same case-blind, backslashed name, so it resolves the name before opening the
  // file.
  ASSERT_TRUE(f.Open("DATA\\sub\\HERO.SPR", DiskFile::kRead));
  char byte = 0;
  EXPECT_TRUE(f.Read(&byte, 1));
  EXPECT_EQ(byte, 'x');
  f.Close();
}

TEST(DiskFile, ReadsWritesSeeksAndReportsShortReads) {
  ScratchDir dir("io");
  DiskFile f;
  EXPECT_FALSE(f.Open("missing.bin", DiskFile::kRead));
  ASSERT_TRUE(f.Open("new.bin", DiskFile::kCreate));
  EXPECT_TRUE(f.Write("abcdef", 6));
  EXPECT_EQ(f.GetSize(), 6);
  EXPECT_EQ(f.Seek(2, DiskFile::kBegin), 2);
  char buf[8] = {};
  EXPECT_TRUE(f.Read(buf, 3));
  EXPECT_EQ(std::string(buf, 3), "cde");
  EXPECT_EQ(f.Seek(-1, DiskFile::kEnd), 5);
  // Read is all or nothing, while ReadUpTo returns the count it got: 6 of the 8 asked after
  // seeking back to 0.
  EXPECT_FALSE(f.Read(buf, 2));  // one byte left: a short read fails
  EXPECT_EQ(f.Seek(0, DiskFile::kBegin), 0);
  EXPECT_EQ(f.ReadUpTo(buf, 8), 6u);
  f.Close();
  // Mode 1 empties a file that is there.
  ASSERT_TRUE(f.Open("new.bin", DiskFile::kCreate));
  EXPECT_EQ(f.GetSize(), 0);
  f.Close();
  // Once the file is closed, Read fails.
  EXPECT_FALSE(f.Read(buf, 1));
}

TEST(DiskFile, OnlyPlainFilesOpenForReading) {
  ScratchDir dir("plain");
  fs::create_directories("adir.map");
  std::vector<uint8_t> bytes = {1};
  // The directory fails to open, and the vector that held one byte is emptied anyway.
  EXPECT_EQ(ReadFileBytes("adir.map", &bytes), FileRead::kCannotOpen);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadFileBytes("none.map", &bytes), FileRead::kCannotOpen);
  // A pipe with no writer would block the game for ever.
  ASSERT_EQ(::mkfifo("pipe.map", 0600), 0);
  EXPECT_EQ(ReadFileBytes("pipe.map", &bytes), FileRead::kCannotOpen);
  ScratchDir::Write("empty.map", std::string());
  // An empty file gives kOk with an empty vector, so an empty result alone does not mean failure.
  EXPECT_EQ(ReadFileBytes("empty.map", &bytes), FileRead::kOk);
  EXPECT_TRUE(bytes.empty());
  ScratchDir::Write("three.map", std::string("abc"));
  // The name is resolved ignoring case here too.
  EXPECT_EQ(ReadFileBytes("THREE.MAP", &bytes), FileRead::kOk);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
  std::string text;
  EXPECT_FALSE(ReadWholeFile("adir.map", &text));
  EXPECT_TRUE(ReadWholeFile("three.map", &text));
  EXPECT_EQ(text, "abc");
}
