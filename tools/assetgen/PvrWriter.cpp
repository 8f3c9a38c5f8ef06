#include "PvrWriter.h"

namespace assetgen {

namespace {
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> PvrWriter::encode(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + image.bytes().size());
  putU32(out, 0x03525650);  // "PVR\3"
  putU32(out, 0);           // straight alpha
  putU32(out, 0x61626772);  // channel order 'r','g','b','a'
  putU32(out, 0x08080808);  // eight bits each
  putU32(out, 0);           // linear colour space
  putU32(out, 0);           // unsigned normalised bytes
  putU32(out, static_cast<uint32_t>(image.height()));
  putU32(out, static_cast<uint32_t>(image.width()));
  putU32(out, 1);  // depth
  putU32(out, 1);  // surfaces
  putU32(out, 1);  // faces
  putU32(out, 1);  // mip levels
  putU32(out, 0);  // metadata bytes
  out.insert(out.end(), image.bytes().begin(), image.bytes().end());
  return out;
}

}  // namespace assetgen
