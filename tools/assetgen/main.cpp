// assetgen: writes the game's Resources/ from content/ and our own painters and synthesisers.
//
//   assetgen --content DIR --out DIR --font FILE --licence FILE [--workers N]
//   assetgen --content DIR --font FILE --preview DIR
//   assetgen --content DIR --font FILE --list pictures   (every picture a sheet may hold)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Generator.h"
#include "Preview.h"

namespace {
int usage() {
  // Returns 2, so a bad command line can be told apart from a failed run, which exits with 1.
  std::fprintf(stderr,
               "usage: assetgen --content DIR --font FILE (--out DIR --licence FILE | --preview "
               "DIR) [--workers N]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  // Arguments are read as flag and value pairs, so even --list needs a word after it; a repeated
  // flag keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2)
    args[argv[i]] = argv[i + 1];
  // argc counts the program name, so complete pairs make it odd: two flags with values give 5,
  // while 4 means a flag lacks its value.
  if (argc % 2 == 0 || !args.count("--content") || !args.count("--font"))
    return usage();
  assetgen::GeneratorOptions options;
  options.contentDir = args["--content"];
  // Indexing adds an empty entry when the flag is absent, so --out and --licence are tested below
  // with empty(), not count().
  options.outDir = args["--out"];
  options.fontPath = args["--font"];
  options.licencePath = args["--licence"];
  // atoi gives 0 for text that is not a number, which max raises to 1; without the flag the
  // default in GeneratorOptions stands.
  if (args.count("--workers"))
    options.workers = std::max(1, std::atoi(args["--workers"].c_str()));
  bool preview = args.count("--preview") != 0;
  bool list = args.count("--list") != 0;
  if (!preview && !list && (options.outDir.empty() || options.licencePath.empty()))
    return usage();

  auto start = std::chrono::steady_clock::now();
  assetgen::Generator generator(options);
  // Listing comes before loadContent, so it prints names even when the content has problems, and
  // it wins over --preview.
  if (list) {
    for (const std::string& name : generator.pictures().names())
      std::printf("%s\n", name.c_str());
    return 0;
  }
  assetgen::Diagnostics diag;
  if (!generator.loadContent(diag)) {
    for (const std::string& m : diag.messages())
      std::fprintf(stderr, "%s\n", m.c_str());
    std::fprintf(stderr, "assetgen: %zu problem(s) in the content sources\n",
                 diag.messages().size());
    return 1;
  }
  std::string error;
  if (preview) {
    if (!assetgen::Preview(generator).write(args["--preview"], &error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  assetgen::GeneratorStats stats;
  if (!generator.writeResources(&stats, &error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  // The time includes building the generator and loading content, not just writing.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "assetgen: %d sheets, %d frames, %d skeletons, %d sounds; run scene hd textures %zu "
      "bytes; %.1f s\n",
      stats.sheets, stats.frames, stats.skeletons, stats.sounds, stats.hdBytesRun, seconds);
  return 0;
}
