/*
 * Checks picture decoding and the TextureCache that the director owns. Decoding tests write small
 * PVR files, sometimes change header bytes, and compare pixels or the logged reason. Cache tests
 * follow a request from addImageAsync through the loader to its callback, which runs only in a
 * later frame on the main thread; so they step frames, or wait for the loads and then step one.
 * The rest covers removal, byte counts and teardown with loads pending.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/Image.h"
#include "engine/assets/TextureCache.h"
#include "support/DrawTest.h"
#include "support/LogCapture.h"

namespace {

using engine::ColorRGBA;

std::vector<uint8_t> bytesOf(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

class TextureCacheTest : public DrawTest {
 protected:
  engine::TextureCache& cache() { return director()->getTextureCache(); }

  // Ticks until `done` or a time limit; the loader thread runs meanwhile.
  void stepUntil(const std::function<bool()>& done) {
    // Gives up after 500 rounds, at least a second of sleeping, without saying so; the caller must
    // check the result itself.
    for (int i = 0; i < 500 && !done(); ++i) {
      stepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(TextureCacheTest, PvrVersion3DecodesRgbaAndRgb) {
  // Red changes with x and green with y, while blue and alpha are fixed and differ, so swapped
  // channels, rows or columns would all show.
  const engine::Image image = makeImage(3, 2, [](int x, int y) {
    return ColorRGBA(static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 200), 7, 200);
  });
  writePvr("rgba.pvr", image);
  writePvr("rgb.pvr", image, true);
  engine::Image rgba;
  ASSERT_TRUE(engine::decodeImage(bytesOf(resources_.read("rgba.pvr")), "rgba.pvr", rgba));
  EXPECT_EQ(rgba.width, 3);
  EXPECT_EQ(rgba.height, 2);
  EXPECT_EQ(rgba.pixels, image.pixels);
  engine::Image rgb;
  ASSERT_TRUE(engine::decodeImage(bytesOf(resources_.read("rgb.pvr")), "rgb.pvr", rgb));
  for (size_t i = 0; i < rgb.pixels.size(); ++i) {
    // Without stored alpha each fourth byte must be filled in as 255, not the 200 of the source
    // picture.
    EXPECT_EQ(rgb.pixels[i], i % 4 == 3 ? 255 : image.pixels[i]) << i;
  }
}

TEST_F(TextureCacheTest, PremultipliedPvrComesBackStraight) {
  std::string file = [&] {
    writePvr("p.pvr", solidImage(1, 1, ColorRGBA(100, 50, 0, 128)));
    return resources_.read("p.pvr");
  }();
  // The flags follow the four version bytes, lowest byte first. The pixels stay as written; only
  // their meaning changes.
  file[4] = 0x02;  // flags: premultiplied
  engine::Image image;
  ASSERT_TRUE(engine::decodeImage(bytesOf(file), "p.pvr", image));
  // Each colour is divided by its alpha and rounded: 100 * 255 / 128 is 199.2, giving 199, and 50
  // * 255 / 128 is 99.6, giving 100.
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{199, 100, 0, 128}));
}

TEST_F(TextureCacheTest, DamagedPicturesAreRefusedWithAReason) {
  writePvr("good.pvr", solidImage(4, 4, ColorRGBA(1, 2, 3)));
  const std::string good = resources_.read("good.pvr");
  // Each damaged copy differs from the good file in one respect, so the decoder gets as far as the
  // check meant for it.
  std::string compressed = good;
  compressed[8] = 0x06;  // a compressed format code, high word zero
  compressed[9] = compressed[10] = compressed[11] = 0;
  compressed[12] = compressed[13] = compressed[14] = compressed[15] = 0;
  std::string huge = good;
  // The height is stored lowest byte first in bytes 24 to 27, so this sets its top byte:
  // 0x7f000004 rows. The size has to be refused before memory is reserved for it.
  huge[27] = 0x7f;  // height of about two billion
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"cut", good.substr(0, good.size() - 1), "cut short"},
      {"header", good.substr(0, 20), "not a picture"},
      {"compressed", compressed, "pixel format"},
      {"huge", huge, "bad size"},
      {"png", std::string("\x89PNG\r\n\x1a\n", 8) + "junk", "Image: \"png\""},
      {"text", "hello", "not a picture"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    engine::Image image;
    EXPECT_FALSE(engine::decodeImage(bytesOf(c.bytes), c.name, image)) << c.name;
    // Exactly one line is expected, so a refusal may be neither silent nor reported twice.
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
  }
}

TEST_F(TextureCacheTest, PngRoundTripsThroughAScreenshot) {
  scene_->addChild([] {
    engine::Sprite* sprite = spriteOf(solidImage(1024, 768, ColorRGBA(10, 200, 30)));
    // With the anchor in the corner the sprite covers the frame from its origin, so the first
    // pixel of the shot has the sprite's colour.
    sprite->setAnchorPoint(engine::PointF(0.0f, 0.0f));
    return sprite;
  }());
  drawFrame();
  ASSERT_TRUE(renderer().savePng(resources_.file("shot.png")));
  engine::Texture* texture = cache().addImage("shot.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 1024);
  EXPECT_EQ(texture->getImage().pixels[0], 10);
  EXPECT_EQ(texture->getImage().pixels[1], 200);
  // The second request must return the same texture, not read the file again, and the byte count
  // below must include it once.
  EXPECT_EQ(cache().addImage("shot.png"), texture);
  EXPECT_EQ(cache().getTotalBytes(), 1024u * 768u * 4u);
}

TEST_F(TextureCacheTest, AsyncLoadsCallBackOnTheMainThreadOncePerRequest) {
  writePvr("a.pvr", solidImage(8, 8, ColorRGBA(1, 2, 3)));
  writePvr("b.pvr", solidImage(2, 2, ColorRGBA(1, 2, 3)));
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::pair<std::string, engine::Texture*>> calls;
  bool offMainThread = false;
  auto request = [&](const std::string& name) {
    // The name is captured by value because the callback runs after request has returned; the
    // locals captured by reference last until the test ends.
    cache().addImageAsync(name, [&, name](engine::Texture* texture) {
      offMainThread |= std::this_thread::get_id() != main;
      calls.emplace_back(name, texture);
    });
  };
  LogCapture log;
  request("a.pvr");
  request("a.pvr");
  request("missing.pvr");
  request("b.pvr");
  // Nothing may call back inside the request, even for a missing file.
  EXPECT_TRUE(calls.empty());
  stepUntil([&] { return calls.size() >= 4; });
  // The wait stops at the fourth call, so a few more frames give a surplus fifth one the chance to
  // appear.
  stepFrames(3);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(calls[0].first, "a.pvr");
  EXPECT_EQ(calls[1].first, "a.pvr");
  // Two requests for one file bring two callbacks but share one texture.
  EXPECT_EQ(calls[0].second, calls[1].second);
  EXPECT_NE(calls[0].second, nullptr);
  EXPECT_EQ(calls[2].first, "missing.pvr");
  EXPECT_EQ(calls[2].second, nullptr);
  EXPECT_TRUE(log.contains("missing picture \"missing.pvr\""));
  EXPECT_EQ(calls[3].second, cache().getTextureForKey("b.pvr"));
  // Counted are 8 * 8 and 2 * 2 pixels of four bytes, 272 in all: the file asked for twice counts
  // once and the missing one adds nothing.
  EXPECT_EQ(cache().getTotalBytes(), (64u + 4u) * 4u);

  // A loaded file still calls back later, never inside the request.
  request("b.pvr");
  EXPECT_EQ(calls.size(), 4u);
  stepFrames(1);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[4].second, cache().getTextureForKey("b.pvr"));
}

TEST_F(TextureCacheTest, AfterWaitingForTheLoaderTheNextUpdateDeliversEverything) {
  EXPECT_TRUE(cache().waitForLoads(std::chrono::milliseconds(0))) << "no loader yet";
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) {
    names.push_back("w" + std::to_string(i) + ".pvr");
    writePvr(names.back(), solidImage(32, 32, ColorRGBA(1, 2, 3)));
  }
  int delivered = 0;
  for (const std::string& name : names) {
    cache().addImageAsync(
        name, [&delivered](engine::Texture* texture) { delivered += texture != nullptr ? 1 : 0; });
  }
  ASSERT_TRUE(cache().waitForLoads(std::chrono::seconds(10)));
  // A finished wait means the loads are done, not delivered; callers still need an update before
  // they can use the textures.
  EXPECT_EQ(delivered, 0) << "deliveries wait for the main thread's update";
  stepFrames(1);
  EXPECT_EQ(delivered, 6);
}

TEST_F(TextureCacheTest, PicturesReadSideBySideArriveInTheOrderAskedFor) {
  // The large one first: the small ones behind it are read sooner.
  std::vector<std::string> names = {"large.pvr"};
  // This one takes 8 MiB of pixels against 16 bytes for each small one, so delivery in order of
  // completion would most likely put it behind them.
  writePvr(names[0], solidImage(2048, 1024, ColorRGBA(1, 2, 3)));
  for (int i = 0; i < 8; ++i) {
    names.push_back("small" + std::to_string(i) + ".pvr");
    writePvr(names.back(), solidImage(2, 2, ColorRGBA(1, 2, 3)));
  }
  std::vector<std::string> arrived;
  for (const std::string& name : names) {
    cache().addImageAsync(name, [&arrived, name](engine::Texture*) { arrived.push_back(name); });
  }
  ASSERT_TRUE(cache().waitForLoads(std::chrono::seconds(10)));
  // One frame has to deliver all nine, in the order of the requests.
  stepFrames(1);
  EXPECT_EQ(arrived, names);
}

TEST_F(TextureCacheTest, RemovalByNameAndOfUnusedTextures) {
  writePvr("a.pvr", solidImage(8, 8, ColorRGBA(1, 2, 3)));
  writePvr("b.pvr", solidImage(2, 2, ColorRGBA(1, 2, 3)));
  // The sprite holds a reference to its texture, while b.pvr is loaded with no user; that
  // difference decides which one goes below.
  engine::Sprite* user = engine::Sprite::create("a.pvr");
  scene_->addChild(user);
  ASSERT_NE(cache().addImage("b.pvr"), nullptr);
  EXPECT_EQ(cache().getTextureCount(), 2u);
  // Textures made this frame are held by the release pool until it drains.
  stepFrames(1);
  cache().removeUnusedTextures();
  EXPECT_EQ(cache().getTextureCount(), 1u);
  EXPECT_NE(cache().getTextureForKey("a.pvr"), nullptr);
  // Removal by name does not ask whether the texture is in use; the cache only lets go of its own
  // reference and count.
  cache().removeTextureForKey("a.pvr");
  EXPECT_EQ(cache().getTextureCount(), 0u);
  EXPECT_EQ(cache().getTotalBytes(), 0u);
  // The sprite keeps its own reference and still draws.
  drawFrame();
  EXPECT_EQ(pixel(0.0f + user->getPositionX(), user->getPositionY()), ColorRGBA(1, 2, 3));
}

// Destroying the director must drop the pending callbacks, since whatever they refer to may be
// gone by then.
TEST_F(TextureCacheTest, DirectorTeardownWithLoadsUnderWay) {
  for (int i = 0; i < 20; ++i) {
    writePvr("t" + std::to_string(i) + ".pvr", solidImage(64, 64, ColorRGBA(1, 2, 3)));
    cache().addImageAsync("t" + std::to_string(i) + ".pvr",
                          [](engine::Texture*) { FAIL() << "called after teardown"; });
  }
  engine::Director::destroyInstance();
  // The pause gives a loader that outlived the teardown time to make a late call, which would fail
  // the test.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  SUCCEED();
}

}  // namespace
