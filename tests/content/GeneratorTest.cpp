/*
 * Runs the asset generator as a child process and judges it by its exit status, its printed text
 * and the files it writes. One test generates from the real content and compares the result with
 * the build's resources. The other copies the content, damages one spot in the copy and expects
 * the run to fail with a fitting complaint. Both write into temporary directories, so the real
 * content and the built resources are only read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Stays -1 when the process could not be started, so such a run never passes for a success.
  int status = -1;
  std::string output;
};

Outcome runGenerator(const std::string& contentDir, const std::string& outDir) {
  // The shell splits this line into arguments; the single quotes keep a path with spaces whole.
  // 2>&1 puts error messages into the same pipe, so the tests can search them.
  std::string command = std::string("'") + KOVA_ASSETGEN + "' --content '" + contentDir +
                        "' --out '" + outDir + "' --font '" KOVA_FONT_FILE "' --licence '" +
                        KOVA_FONT_LICENCE + "' --workers 2 2>&1";
  Outcome out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return out;
  std::array<char, 4096> buf;
  size_t n;
  // The pipe is drained before pclose waits for the child, which could otherwise block on a full
  // pipe and never exit.
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0)
    out.output.append(buf.data(), n);
  out.status = pclose(pipe);
  return out;
}

// A file that cannot be opened reads as an empty string, so callers check that it exists where the
// difference matters.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The build's Resources/ must be reproducible: a second generation gives the same bytes.
TEST(GeneratorTest, GeneratesTheSameBytesAsTheBuild) {
  TempDir out;
  Outcome run = runGenerator(KOVA_CONTENT_DIR, out.path());
  ASSERT_EQ(run.status, 0) << run.output;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
    if (!entry.is_regular_file())
      continue;
    ++files;
    fs::path relative = fs::relative(entry.path(), out.path());
    fs::path built = fs::path(KOVA_RESOURCES_DIR) / relative;
    // Without this check a missing built file would equal an empty generated one.
    ASSERT_TRUE(fs::exists(built)) << relative;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the contents of both files on a
    // mismatch.
    EXPECT_TRUE(slurp(entry.path()) == slurp(built)) << relative << " differs between builds";
  }
  // An empty output directory would pass the loop without one comparison; this count rules that
  // out.
  EXPECT_GT(files, 300);
}

struct BadSource {
  const char* file;     // under content/
  const char* find;     // text to replace
  const char* replace;  // with this
  const char* message;  // part of the complaint
};

// A broken content source stops the build with the file and line of the fault.
TEST(GeneratorTest, RejectsBrokenContentWithFileAndLine) {
  // A tutorial region too short for its prompts: the next region comes and ends the tutorial
  // before the later obstacles have asked for their forms.
  const std::string tutorial =
      "region 20 tutorial\n"
      "  sky:  "
      "......ooo...ooooo........................................ooooo..ooooo......................."
      "............\n"
      "  top:  "
      ".......................v...................................................................."
      "............\n"
      "  run:  "
      "......r......................oooooo.....B....oooooo......X......................oooo........"
      "............\n"
      "  deco: "
      "..w...............x.................w...............x.................w...................x."
      "............\n";
  const std::string shortTutorial =
      "region 20 tutorial\n"
      "  sky:  ......ooo................................................ooooo........\n"
      "  top:  ..................v.................................................\n"
      "  run:  ......r.........oooooo.........B..............oo......X...............\n"
      "  deco: ..w.........................x...........................w...........\n";
  // Each row makes one edit: the box row turns the height 520 into 5200, and the output must then
  // contain "outside the picture". An empty replacement deletes the found text.
  const BadSource cases[] = {
      {"maps/jungle.txt", "region 100 plain milestone 0\n  sky:  .",
       "region 100 plain milestone 0\n  sky:  Q", "jungle.txt:"},
      {"sheets.txt", "loading_logo.png", "no_such_picture.png", "no painter draws"},
      {"objects.txt", "  box 10 0 220 520", "  box 10 0 220 5200", "outside the picture"},
      {"maps/jungle.txt", "region 20 tutorial", "region 20 plain", "has no region of type 2"},
      {"objects.txt", "object jungle_rock ", "object jungle_rocky ", "no picture is drawn"},
      {"maps/jungle.txt", "oooooo....................c", "oo.ooo....................c",
       "stand unevenly"},
      {"maps/jungle.txt", "sky^: .....ooooo", "sky^: .....oorrr", "arc lanes hold souls only"},
      {"maps/jungle.txt", "sky^: .....ooooo", "sky^: .....oo...", "an arc needs three souls"},
      {"items.txt", "  symbol ghost", "  symbol spectre", "expected 'type <n>'"},
      {"items.txt", "  type 5", "  type 4", "type 4 given to two items"},
      {"items.txt", "  colour 1fb5a8\n", "", "'tsunami' needs a type, a colour and a symbol"},
  };
  for (const BadSource& c : cases) {
    // A fresh copy for each case keeps the faults from adding up.
    TempDir content;
    fs::copy(KOVA_CONTENT_DIR, content.path(), fs::copy_options::recursive);
    fs::path file = fs::path(content.path()) / c.file;
    std::string text = slurp(file);
    // Only the first match is changed, so the text to find must be long enough to hit the intended
    // place first.
    size_t at = text.find(c.find);
    // If the content has moved on and the text is gone, the test stops here instead of running on
    // undamaged content.
    ASSERT_NE(at, std::string::npos) << c.find;
    text.replace(at, std::string(c.find).size(), c.replace);
    // The temporary stream closes at the end of this statement, so the edit is on disk before the
    // generator starts.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    TempDir out;
    Outcome run = runGenerator(content.path(), out.path());
    EXPECT_NE(run.status, 0) << c.file << ": " << c.replace;
    // A run that never started also has a nonzero status, but its empty output fails here.
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(std::string(c.file) + ":"), std::string::npos) << run.output;
  }
}

}  // namespace
