/*
 * Feeds samples to the Vorbis encoder in chunks and collects the finished Ogg pages in memory.
 * Samples become blocks, blocks become packets and packets become pages, and each stage is drained
 * before more samples go in. An encoder setup that is refused gives an empty result.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace assetgen {

namespace {
void flushPages(ogg_stream_state& os, std::vector<uint8_t>& out, bool force) {
  ogg_page page;
  // A forced flush also writes a page that is not yet full; otherwise packets wait until a page is
  // filled.
  while (force ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }
}
}  // namespace

std::vector<uint8_t> OggWriter::encode(const std::vector<float>& samples, int rate, float quality) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0)
    return out;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "kova-running assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4b4f5641);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Forced, because the audio must begin on a new page after the three headers.
  flushPages(os, out, true);
  // Blocks are taken out after every write; the final write of no samples marks the end of the
  // stream, so that the last partial block and its end position are flushed too.
  const size_t chunk = 4096;
  size_t pos = 0;
  bool more = true;
  while (more) {
    // For 10000 samples n is 4096, 4096, 1808 and then 0. Empty input goes straight to the 0.
    size_t n = std::min(chunk, samples.size() - pos);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::copy_n(samples.begin() + static_cast<long>(pos), n, buf[0]);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    pos += n;
    more = n > 0;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        flushPages(os, out, false);
      }
    }
  }
  flushPages(os, out, true);
  // Released in reverse order of setup, since the block depends on vd and vd on vi.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace assetgen
