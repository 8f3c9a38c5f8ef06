/*
 * Builds the property list as text: a dictionary of frames, then the metadata of the sheet. Names
 * are sorted first, so the order of the input does not affect the output as long as names are
 * unique.
 */
#include "PlistWriter.h"

#include <algorithm>
#include <sstream>

namespace assetgen {

namespace {
// Offsets are whole or half pixels; print them without trailing zeros.
std::string num(double v) {
  std::ostringstream s;
  // The stream keeps six significant digits: 12.0 prints as 12 and 12.5 as 12.5.
  s << v;
  return s.str();
}

// Writes v as it is, so text that may hold markup has to go through escape first.
void key(std::ostringstream& o, const char* indent, const std::string& k, const std::string& v) {
  o << indent << "<key>" << k << "</key>\n" << indent << "<string>" << v << "</string>\n";
}

void writeFrame(std::ostringstream& o, const SheetFrame& f) {
  const char* in = "            ";
  // The offset runs from the centre of the full picture to the centre of the kept part, with y up.
  // A 100 by 80 picture that keeps 60 by 40 from (10, 10) gives ox = 10 + 30 - 50 = -10 and oy =
  // 40 - 30 = 10.
  double ox = f.trimmed.x + f.trimmed.w / 2.0 - f.sourceWidth / 2.0;
  double oy = f.sourceHeight / 2.0 - (f.trimmed.y + f.trimmed.h / 2.0);
  o << "        <key>" << PlistWriter::escape(f.name) << "</key>\n        <dict>\n";
  o << in << "<key>aliases</key>\n" << in << "<array/>\n";
  key(o, in, "spriteOffset", "{" + num(ox) + "," + num(oy) + "}");
  key(o, in, "spriteSize", "{" + num(f.trimmed.w) + "," + num(f.trimmed.h) + "}");
  key(o, in, "spriteSourceSize", "{" + num(f.sourceWidth) + "," + num(f.sourceHeight) + "}");
  key(o, in, "textureRect",
      "{{" + num(f.onSheet.x) + "," + num(f.onSheet.y) + "},{" + num(f.onSheet.w) + "," +
          num(f.onSheet.h) + "}}");
  o << in << "<key>textureRotated</key>\n" << in << "<false/>\n";
  o << "        </dict>\n";
}
}  // namespace

std::string PlistWriter::escape(const std::string& s) {
  std::string out;
  // One pass over the input, so the ampersands it adds are not escaped again.
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string PlistWriter::write(const std::vector<SheetFrame>& frames,
                               const std::string& textureFile, int sheetWidth, int sheetHeight) {
  // Sorting pointers leaves the caller's frames unmoved and uncopied.
  std::vector<const SheetFrame*> sorted;
  for (const SheetFrame& f : frames)
    sorted.push_back(&f);
  std::sort(sorted.begin(), sorted.end(),
            [](const SheetFrame* a, const SheetFrame* b) { return a->name < b->name; });
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    << "<plist version=\"1.0\">\n    <dict>\n        <key>frames</key>\n        <dict>\n";
  for (const SheetFrame* f : sorted)
    writeFrame(o, *f);
  o << "        </dict>\n        <key>metadata</key>\n        <dict>\n";
  const char* in = "            ";
  o << in << "<key>format</key>\n" << in << "<integer>3</integer>\n";
  key(o, in, "pixelFormat", "RGBA8888");
  o << in << "<key>premultiplyAlpha</key>\n" << in << "<false/>\n";
  key(o, in, "realTextureFileName", escape(textureFile));
  key(o, in, "size", "{" + num(sheetWidth) + "," + num(sheetHeight) + "}");
  key(o, in, "textureFileName", escape(textureFile));
  o << "        </dict>\n    </dict>\n</plist>\n";
  return o.str();
}

}  // namespace assetgen
