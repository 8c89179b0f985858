// The check of a tune's header before the audio library sees it: every
// field the library divides by, indexes with or allocates from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TuneCheck.h"

namespace kalvo {
namespace {

// Little-endian; bytes past the fourth are zero.
void put(std::string& out, std::uint32_t v, int bytes) {
  // Writes v little-endian in the given number of bytes. With 8, the top four are zero, which
  // gives smplBody its 8-byte blank fields.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(i < 4 ? v >> (8 * i) & 0xFF : 0);
}

std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  put(out, static_cast<std::uint32_t>(body.size()), 4);
  // The size field holds the unpadded length, and a zero byte follows an odd body.
  return out + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

struct Fmt {
  // The defaults are 16-bit stereo PCM at 44100 Hz: a block align of 2 channels × 2 bytes = 4, and
  // a byte rate of 176400. Braced cases list the fields in this struct order, not in file order.
  std::uint32_t tag = 1, channels = 2, rate = 44100, bits = 16;
  std::uint32_t blockAlign = 4, byteRate = 44100 * 4;
};

std::string fmtBody(const Fmt& f) {
  std::string b;
  // The file order puts byte rate before block align, which differs from the order in Fmt.
  put(b, f.tag, 2), put(b, f.channels, 2), put(b, f.rate, 4), put(b, f.byteRate, 4);
  put(b, f.blockAlign, 2), put(b, f.bits, 2);
  return b;
}

// A sample chunk with `count` in its count field and `loops` loops in it.
std::string smplBody(std::uint32_t count, int loops, std::uint32_t start, std::uint32_t end) {
  // 28 blank bytes come first, then the loop count field and 4 more zero bytes, so the loops start
  // at offset 36. Each loop is 24 bytes, with start at offset 8 and end at offset 12.
  std::string b(28, '\0');
  put(b, count, 4), put(b, 0, 4);
  for (int i = 0; i < loops; ++i) put(b, 0, 8), put(b, start, 4), put(b, end, 4), put(b, 0, 8);
  return b;
}

std::string riff(const std::string& chunks) {
  std::string out = "RIFF";
  // The RIFF size counts "WAVE" and the chunks, which is the file length minus 8.
  put(out, static_cast<std::uint32_t>(chunks.size() + 4), 4);
  return out + "WAVE" + chunks;
}

const std::string Sound(400, '\x10');  // 100 stereo 16-bit frames

std::string wave(const Fmt& f, const std::string& more = "") {
  return riff(chunk("fmt ", fmtBody(f)) + more + chunk("data", Sound));
}

std::string with(std::string bytes, std::size_t at, std::uint32_t v) {
  std::string field;
  put(field, v, 4);
  // In wave(Fmt{}), offset 40 is the size field of the chunk after fmt: 12 bytes of RIFF head plus
  // 24 of fmt chunk plus a 4-byte id.
  return bytes.replace(at, 4, field);
}

TEST(TuneCheck, PassesPlainSoundWithTheUsualExtraChunks) {
  // The LIST body is 15 bytes, so chunk adds a pad byte and the case tests skipping an odd chunk.
  const std::string list = chunk("LIST", "INFOISFT" + std::string(7, 'k'));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the game's own form", wave(Fmt{})},
      {"mono 8-bit", wave(Fmt{1, 1, 22050, 8, 1, 22050})},
      {"floating point", wave(Fmt{3, 2, 48000, 32, 8, 48000 * 8})},
      {"an odd LIST chunk before the sound", wave(Fmt{}, list)},
      {"a sample chunk with one loop inside", wave(Fmt{}, chunk("smpl", smplBody(1, 1, 10, 99)))},
      {"a sample chunk without loops", wave(Fmt{}, chunk("smpl", smplBody(0, 0, 0, 0)))},
  };
  for (const auto& c : cases) EXPECT_EQ(tuneProblem(c.bytes), "") << c.what;
}

TEST(TuneCheck, RefusesWhatTheLibraryCannotSurvive) {
  // Each case spoils a good file in one way. A loop ending at 100 is refused while 99 passes
  // above, since the sound has frames 0 to 99. A data size of 401 is one more than the 400 bytes
  // there. good.size() as the RIFF size is 8 too large.
  const std::string good = wave(Fmt{});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no channels", wave(Fmt{1, 0, 44100, 16, 0, 0})},
      {"a rate of zero", wave(Fmt{1, 2, 0, 16, 4, 0})},
      {"nine channels", wave(Fmt{1, 9, 44100, 16, 18, 44100 * 18})},
      {"12-bit samples", wave(Fmt{1, 2, 44100, 12, 3, 44100 * 3})},
      {"a block align that disagrees", wave(Fmt{1, 2, 44100, 16, 2, 44100 * 4})},
      {"a byte rate that disagrees", wave(Fmt{1, 2, 44100, 16, 4, 1})},
      {"ADPCM", wave(Fmt{2, 2, 44100, 4, 4, 44100 * 4})},
      {"0x7FFFFFFF loops", wave(Fmt{}, chunk("smpl", smplBody(0x7FFFFFFF, 1, 0, 10)))},
      {"a loop past the sound", wave(Fmt{}, chunk("smpl", smplBody(1, 1, 0, 100)))},
      {"a loop backwards", wave(Fmt{}, chunk("smpl", smplBody(1, 1, 50, 40)))},
      {"a short sample chunk", wave(Fmt{}, chunk("smpl", std::string(20, '\0')))},
      {"a 3 GB LIST chunk", with(wave(Fmt{}, chunk("LIST", "INFO")), 40, 3000000000u)},
      {"a data chunk past the end", with(good, 40, 401)},
      {"a RIFF size past the end", with(good, 4, static_cast<std::uint32_t>(good.size()))},
      {"a RIFF size of 0xFFFFFFFF", with(good, 4, 0xFFFFFFFF)},
      {"a short fmt chunk", riff(chunk("fmt ", std::string(14, '\1')) + chunk("data", Sound))},
      {"no fmt chunk", riff(chunk("data", Sound))},
      {"sound before its fmt", riff(chunk("data", Sound) + chunk("fmt ", fmtBody(Fmt{})))},
      {"two fmt chunks", wave(Fmt{}, chunk("fmt ", fmtBody(Fmt{})))},
      {"no data chunk", riff(chunk("fmt ", fmtBody(Fmt{})))},
      {"an empty data chunk", riff(chunk("fmt ", fmtBody(Fmt{})) + chunk("data", ""))},
      {"two data chunks", wave(Fmt{}, chunk("data", Sound))},
      {"a cut chunk head", riff(chunk("fmt ", fmtBody(Fmt{})) + chunk("data", Sound) + "dat")},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
      {"empty", ""},
      {"too large", std::string(LargestTune + 1, 'R')},
  };
  for (const auto& c : cases) EXPECT_NE(tuneProblem(c.bytes), "") << c.what;
}

TEST(TuneCheck, RefusesAFileOfEndlessEmptyChunks) {
  std::string chunks = chunk("fmt ", fmtBody(Fmt{}));
  // 300 empty chunks make a file of under three kilobytes. The count of chunks is what gets it
  // refused, not its size.
  for (int i = 0; i < 300; ++i) chunks += chunk("junk", "");
  EXPECT_EQ(tuneProblem(riff(chunks + chunk("data", Sound))), "в файле слишком много частей");
}

TEST(TuneCheck, SaysWhatIsWrongInRussian) {
  // Each message names the bad value. A four-byte input that is not RIFF gets the generic message.
  EXPECT_EQ(tuneProblem(wave(Fmt{1, 0, 44100, 16, 0, 0})), "неверное число каналов (0)");
  EXPECT_EQ(tuneProblem(wave(Fmt{1, 2, 0, 16, 4, 0})), "неверная частота (0 Гц)");
  EXPECT_EQ(tuneProblem("MThd"), "это не звуковой файл WAV");
}

// The one plain form the library is handed: RIFF, a 16-byte fmt and the
// sound, padded to an even length.
std::string plain(const Fmt& f, const std::string& sound) {
  // plain is the form makePlainTune is expected to produce: a 16-byte fmt and one data chunk, with
  // a pad byte after an odd sound.
  return riff(chunk("fmt ", fmtBody(f)) + chunk("data", sound));
}

std::string unpadded(const std::string& id, const std::string& body) {
  // With no pad byte, the next chunk starts one byte earlier than a reader that skips pads
  // expects.
  std::string out = id;
  put(out, static_cast<std::uint32_t>(body.size()), 4);
  return out + body;
}

// The extensible form: the plain head, 22 more bytes, and the kind in the
// first two bytes of its GUID.
std::string extensibleBody(const Fmt& f) {
  Fmt head = f;
  // The head carries tag 0xFFFE. Then comes a size of 22, the valid bits, a 4-byte field, and a
  // GUID whose first two bytes hold the real tag.
  head.tag = 0xFFFE;
  std::string b = fmtBody(head);
  put(b, 22, 2), put(b, f.bits, 2), put(b, 3, 4), put(b, f.tag, 2);
  put(b, 0, 4), put(b, 0x10, 2), put(b, 0xAA000080, 4), put(b, 0x719B3800, 4);
  return b;
}

// What the library would read past, or read otherwise than the check did, is
// not in the plain form: a tune either fails the check and is left as it was,
// or comes out as exactly its approved format and sound.
TEST(PlainTune, HoldsNothingButTheApprovedFormatAndSound) {
  // none has zero channels and must be refused. mono8 is a valid 8-bit mono form, one byte per
  // frame.
  const Fmt none{1, 0, 44100, 16, 0, 0}, mono8{1, 1, 22050, 8, 1, 22050};
  std::string name = "INFOINAM";
  // The INAM sub-chunk declares 3 bytes, and "abc" fills them with no closing zero.
  put(name, 3, 4);
  const std::string nameWithoutZero = chunk("LIST", name + "abc");
  // The 101-byte mono sound has an odd length, so its plain form gains a pad byte.
  const std::string good = wave(Fmt{}), odd(101, '\x33');
  const struct {
    const char* what;
    std::string bytes;
    std::string plainForm;  // empty: the check refuses it
  } cases[] = {
      {"the game's own form", good, good},
      {"an odd chunk with its pad before the sound", wave(Fmt{}, chunk("junk", "j")), good},
      {"an odd chunk without its pad byte",
       riff(chunk("fmt ", fmtBody(Fmt{})) + unpadded("junk", "j") + chunk("data", Sound)), ""},
      {"a sample chunk with a loop", wave(Fmt{}, chunk("smpl", smplBody(1, 1, 10, 99))), good},
      {"a name without its zero before the sound", wave(Fmt{}, nameWithoutZero), good},
      {"a name without its zero after the sound", good + nameWithoutZero, good},
      {"a format of no channels after the sound",
       good + chunk("fmt ", fmtBody(none)) + chunk("data", Sound), good},
      {"0x7FFFFFFF loops after the sound", good + chunk("smpl", smplBody(0x7FFFFFFF, 1, 0, 10)),
       good},
      {"a part of a frame after the whole ones",
       riff(chunk("fmt ", fmtBody(Fmt{})) + chunk("data", Sound + "\x01\x02\x03")), good},
      {"an 18-byte fmt chunk",
       riff(chunk("fmt ", fmtBody(Fmt{}) + std::string(2, '\0')) + chunk("data", Sound)), good},
      {"the extensible form of PCM",
       riff(chunk("fmt ", extensibleBody(Fmt{})) + chunk("data", Sound)), good},
      {"an odd length of 8-bit mono sound",
       riff(chunk("fmt ", fmtBody(mono8)) + chunk("data", odd)), plain(mono8, odd)},
      {"a format of no channels", wave(none), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = c.bytes;
    // On success makePlainTune rewrites bytes in place and returns an empty string. Chunks before
    // or after the sound are dropped, a part frame is trimmed, an 18-byte or extensible fmt
    // becomes the 16-byte PCM one. On refusal it returns the problem and leaves bytes exactly as
    // given.
    const std::string problem = makePlainTune(bytes);
    EXPECT_EQ(problem.empty(), !c.plainForm.empty()) << problem;
    EXPECT_EQ(bytes, c.plainForm.empty() ? c.bytes : c.plainForm);
  }
}

}  // namespace
}  // namespace kalvo
