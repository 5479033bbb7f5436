// The landscape engine behind the coordinate library's operations: the .trn
// header, the grid size and the UTM inverse on WGS 84.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "FplFixtures.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "fpl/u_LandscapeEngine.hpp"
#include "support/TestSupport.hpp"

namespace {

using fpl_fixtures::EncodeTrnHeader;
using fpl_fixtures::TrnHeader;
using test_support::ScratchDir;
using test_support::SharedStateTest;
using test_support::WriteFile;

// 1e-9 degrees is about 0.1 mm on the ground.
constexpr double DegreeTolerance = 1e-9;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Each test writes its landscape files into its own scratch directory and opens them through the
// same functions the flight plan reader calls.
class LandscapeEngineTest : public SharedStateTest {
 protected:
  // Opens a landscape with Header through the library binding.
  bool Load(const TrnHeader& header) {
    // Every call rewrites the same file, so a later Load replaces the header an earlier one wrote.
    const std::string path = scratch_ / "Test.trn";
    WriteFile(path, EncodeTrnHeader(header));
    return u_Condor_NaviconDLL::LoadNavicon(path);
  }

  ScratchDir scratch_;
};

// The bytes are written out literally, so the decoder is checked against fixed input rather than
// against EncodeTrnHeader, and the last line also proves that a default TrnHeader encodes to
// exactly these 36 bytes.
TEST_F(LandscapeEngineTest, DecodesTheHeaderLittleEndian) {
  // Written out byte by byte: 100, 80, 90.0f, -90.0f, 90.0f, 500000.0f,
  // 5000000.0f, 32, "T".
  const std::string bytes(
      "\x64\x00\x00\x00\x50\x00\x00\x00\x00\x00\xb4\x42\x00\x00\xb4\xc2\x00\x00\xb4\x42"
      "\x00\x24\xf4\x48\x80\x96\x98\x4a\x20\x00\x00\x00T\x00\x00\x00",
      36);
  const auto landscape = u_LandscapeEngine::DecodeHeader(bytes);
  ASSERT_TRUE(landscape.has_value());
  EXPECT_EQ(landscape->Width, 100u);
  EXPECT_EQ(landscape->Height, 80u);
  EXPECT_EQ(landscape->Resolution, 90.0f);
  EXPECT_EQ(landscape->DeltaX, -90.0f);
  EXPECT_EQ(landscape->DeltaY, 90.0f);
  EXPECT_EQ(landscape->RightEasting, 500000.0f);
  EXPECT_EQ(landscape->BottomNorthing, 5000000.0f);
  EXPECT_EQ(landscape->Zone, 32u);
  // The grid letter 'T' lies in N to Z, so the landscape is in the northern hemisphere.
  EXPECT_FALSE(landscape->South);
  EXPECT_EQ(EncodeTrnHeader(TrnHeader{}), bytes);
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  bool opens;
};

// Starts from the default header (the values in the first test) and applies one change, so each
// case differs from a valid header in just the field it names.
TrnHeader With(void (*change)(TrnHeader&)) {
  TrnHeader header;
  change(header);
  return header;
}

TEST_F(LandscapeEngineTest, LoadNaviconAcceptsOnlyAUsableHeader) {
  // The valid header is 36 bytes; anything after it is ignored, while 35 bytes are too few to
  // open.
  const std::string valid = EncodeTrnHeader({});
  // Zones run 1 to 60; resolution must be positive, finite and normal; DeltaX and DeltaY must be
  // finite, non-zero and normal; width and height must be at least 1.
  const HeaderCase cases[] = {
      {"valid", valid, true},
      {"followed by the height map", valid + std::string(1000, '\x7f'), true},
      {"empty file", "", false},
      {"35 bytes", valid.substr(0, 35), false},
      {"zone 0", EncodeTrnHeader(With([](TrnHeader& h) { h.Zone = 0; })), false},
      {"zone 1", EncodeTrnHeader(With([](TrnHeader& h) { h.Zone = 1; })), true},
      {"zone 60", EncodeTrnHeader(With([](TrnHeader& h) { h.Zone = 60; })), true},
      {"zone 61", EncodeTrnHeader(With([](TrnHeader& h) { h.Zone = 61; })), false},
      {"zone 2^32 - 1", EncodeTrnHeader(With([](TrnHeader& h) { h.Zone = 0xFFFFFFFF; })), false},
      {"resolution 0", EncodeTrnHeader(With([](TrnHeader& h) { h.Resolution = 0; })), false},
      {"resolution -0", EncodeTrnHeader(With([](TrnHeader& h) { h.Resolution = -0.0f; })), false},
      {"resolution negative", EncodeTrnHeader(With([](TrnHeader& h) { h.Resolution = -90; })),
       false},
      {"resolution NaN", EncodeTrnHeader(With([](TrnHeader& h) { h.Resolution = NaN; })), false},
      {"resolution infinite", EncodeTrnHeader(With([](TrnHeader& h) { h.Resolution = Inf; })),
       false},
      {"deltaX NaN", EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaX = NaN; })), false},
      {"deltaY infinite", EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaY = Inf; })), false},
      {"easting -infinite", EncodeTrnHeader(With([](TrnHeader& h) { h.RightEasting = -Inf; })),
       false},
      {"northing NaN", EncodeTrnHeader(With([](TrnHeader& h) { h.BottomNorthing = NaN; })), false},
      // Finite values that describe no usable grid.
      {"width 0", EncodeTrnHeader(With([](TrnHeader& h) { h.Width = 0; })), false},
      {"height 0", EncodeTrnHeader(With([](TrnHeader& h) { h.Height = 0; })), false},
      {"width 1, height 1", EncodeTrnHeader(With([](TrnHeader& h) { h.Width = h.Height = 1; })),
       true},
      {"deltaX 0", EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaX = 0; })), false},
      {"deltaY -0", EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaY = -0.0f; })), false},
      {"deltaX positive (X grows eastward)",
       EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaX = 90; })), true},
      {"resolution 1e-45 (subnormal)",
       EncodeTrnHeader(With([](TrnHeader& h) { h.Resolution = 1e-45f; })), false},
      {"deltaY subnormal", EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaY = 1e-40f; })), false},
      {"deltaX -3e38", EncodeTrnHeader(With([](TrnHeader& h) { h.DeltaX = -3e38f; })), false},
      {"easting 3e38", EncodeTrnHeader(With([](TrnHeader& h) { h.RightEasting = 3e38f; })), false},
      {"width and height 2^32 - 1, resolution 3e38", EncodeTrnHeader(With([](TrnHeader& h) {
         h.Width = h.Height = 0xFFFFFFFF;
         h.Resolution = 3e38f;
       })),
       false},
      {"size beyond the float range", EncodeTrnHeader(With([](TrnHeader& h) {
         h.Width = 0xFFFFFFFF;
         // 4294967295 times 1e30 is about 4.3e39, beyond the float maximum of about 3.4e38, so the
         // grid size cannot be held.
         h.Resolution = 1e30f;
         h.DeltaX = -1e-5f;
       })),
       false},
      // Both corners must lie where UTM is defined: eastings 0 to 1000 km,
      // northings -9100 to 9600 km in the north, 900 to 19600 km in the south.
      {"bottom-right easting 1000 km",
       EncodeTrnHeader(With([](TrnHeader& h) { h.RightEasting = 1000000; })), true},
      {"bottom-right easting beyond 1000 km",
       EncodeTrnHeader(With([](TrnHeader& h) { h.RightEasting = 1000064; })), false},
      {"top-left easting below 0",
       EncodeTrnHeader(With([](TrnHeader& h) { h.RightEasting = 8960; })), false},
      {"top-left easting 0", EncodeTrnHeader(With([](TrnHeader& h) { h.RightEasting = 9000; })),
       true},
      {"top-left northing beyond 9600 km north",
       EncodeTrnHeader(With([](TrnHeader& h) { h.BottomNorthing = 9600000 - 7000; })), false},
      {"bottom-right northing below 900 km south", EncodeTrnHeader(With([](TrnHeader& h) {
         // 'S' puts the landscape in the south, where the 900 km lower limit applies.
         h.GridLetter = 'S';
         h.BottomNorthing = 899000;
       })),
       false},
      // The grid letter must be a letter A-Z, in either case.
      {"grid letter lower case", EncodeTrnHeader(With([](TrnHeader& h) { h.GridLetter = 't'; })),
       true},
      {"grid letter NUL", EncodeTrnHeader(With([](TrnHeader& h) { h.GridLetter = '\0'; })), false},
      {"grid letter space", EncodeTrnHeader(With([](TrnHeader& h) { h.GridLetter = ' '; })), false},
      {"grid letter digit", EncodeTrnHeader(With([](TrnHeader& h) { h.GridLetter = '5'; })), false},
      {"grid letter past Z", EncodeTrnHeader(With([](TrnHeader& h) { h.GridLetter = '['; })),
       false},
      {"grid letter 0xC4", EncodeTrnHeader(With([](TrnHeader& h) { h.GridLetter = '\xC4'; })),
       false},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = scratch_ / "Case.trn";
    WriteFile(path, c.bytes);
    // The same Case.trn is overwritten for each case.
    EXPECT_EQ(u_Condor_NaviconDLL::LoadNavicon(path), c.opens);
    // A refused header leaves nothing open.
    EXPECT_EQ(std::isnan(u_Condor_NaviconDLL::GetMaxX()), !c.opens);
    // Unloading after each case makes every case start with nothing open.
    u_Condor_NaviconDLL::UnloadNavicon();
  }
}

TEST_F(LandscapeEngineTest, LoadNaviconFailsWithoutAFile) {
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon(scratch_ / "Missing.trn"));
  // A directory path.
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon(scratch_.Path().string()));
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon(""));
  // A device rather than a regular file must be refused too.
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon("/dev/zero"));
}

// A FIFO is not a landscape file, even one that holds a valid header. Opening
// one for reading would wait for a writer for ever; this test holds both ends
// open itself, so that reading it would return the header rather than hang.
TEST_F(LandscapeEngineTest, LoadNaviconRefusesAFifo) {
  const std::string fifo = scratch_ / "Fifo.trn";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  const std::string header = EncodeTrnHeader({});
  // The whole valid header must sit in the FIFO, so the refusal can only come from the file type
  // and not from a short or bad header.
  ASSERT_EQ(::write(fd, header.data(), header.size()), static_cast<ssize_t>(header.size()));
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon(fifo));
  ::close(fd);
}

TEST_F(LandscapeEngineTest, MaxXAndMaxYAreGridSizeTimesResolution) {
  TrnHeader header;
  header.Width = 4097;
  header.Height = 2049;
  header.Resolution = 30.5f;
  ASSERT_TRUE(Load(header));
  // 4097 * 30.5 = 124958.5 and 2049 * 30.5 = 62494.5, both exact in double.
  EXPECT_EQ(u_Condor_NaviconDLL::GetMaxX(), 124958.5);
  EXPECT_EQ(u_Condor_NaviconDLL::GetMaxY(), 62494.5);
}

TEST_F(LandscapeEngineTest, LoadsAndUnloadsOneLandscapeAtATime) {
  // Unloading with nothing open, and after a failed load, must do no harm.
  u_Condor_NaviconDLL::UnloadNavicon();
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon(scratch_ / "Missing.trn"));
  u_Condor_NaviconDLL::UnloadNavicon();
  EXPECT_TRUE(std::isnan(u_Condor_NaviconDLL::GetMaxX()));

  TrnHeader first;
  first.Width = 10;
  ASSERT_TRUE(Load(first));
  // 10 columns times the default resolution 90 gives 900.
  EXPECT_EQ(u_Condor_NaviconDLL::GetMaxX(), 900.0);
  u_Condor_NaviconDLL::UnloadNavicon();
  EXPECT_TRUE(std::isnan(u_Condor_NaviconDLL::GetMaxX()));
  // With nothing open, conversions give NaN too, not a position from the old landscape.
  EXPECT_TRUE(std::isnan(u_Condor_NaviconDLL::XYToLat(0, 0)));

  TrnHeader second;
  second.Width = 20;
  ASSERT_TRUE(Load(second));
  EXPECT_EQ(u_Condor_NaviconDLL::GetMaxX(), 1800.0);
  // A failed load closes what was open.
  EXPECT_FALSE(u_Condor_NaviconDLL::LoadNavicon(scratch_ / "Missing.trn"));
  EXPECT_TRUE(std::isnan(u_Condor_NaviconDLL::GetMaxX()));
}

// Reference positions: on a central meridian the latitude solves
// 0.9996 * M(lat) = northing, with M the WGS 84 meridian arc integrated
// numerically to 40 digits; off the central meridian the values come from the
// exact transverse Mercator (Lee's elliptic-function form), which agrees with
// those meridian points to 1e-13 degrees.
struct PositionCase {
  const char* name;
  std::uint32_t zone;
  char letter;
  float rightEasting;
  float bottomNorthing;
  float deltaX;  // with a resolution of 90
  float x;
  float y;
  double lat;
  double lon;
};

TEST_F(LandscapeEngineTest, ConvertsToWgs84ReferencePositions) {
  const PositionCase cases[] = {
      {"equator on the central meridian", 31, 'N', 500000, 0, -90, 0, 0, 0.0, 3.0},
      {"central meridian, 5000 km north", 32, 'T', 500000, 5000000, -90, 0, 0,
       45.153477183356018394, 9.0},
      {"central meridian, 8000 km north", 33, 'X', 500000, 8000000, -90, 0, 0,
       72.099222525113106092, 15.0},
      {"central meridian, south", 23, 'K', 500000, 5000000, -90, 0, 0, -45.153477183356018394,
       -45.0},
      {"X grows westward, Y northward", 32, 'T', 500000, 5000000, -90, 100000, 300000,
       47.845561252465465, 7.663409025147720},
      {"deltaX of half the resolution", 32, 'T', 500000, 5000000, -45, 200000, 300000,
       47.845561252465465, 7.663409025147720},
      {"negative X lies east of the corner", 31, 'N', 500000, 0, -90, -250000, 0, 0.0,
       5.246107481538705},
      {"south, off the central meridian", 56, 'H', 334000, 6250000, -90, 0, 0, -33.877291055144191,
       151.205137284302879},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TrnHeader header;
    header.Zone = c.zone;
    header.GridLetter = c.letter;
    header.RightEasting = c.rightEasting;
    header.BottomNorthing = c.bottomNorthing;
    header.DeltaX = c.deltaX;
    // Each case loads over the landscape the previous case left open.
    ASSERT_TRUE(Load(header));
    EXPECT_NEAR(u_Condor_NaviconDLL::XYToLat(c.x, c.y), c.lat, DegreeTolerance);
    EXPECT_NEAR(u_Condor_NaviconDLL::XYToLon(c.x, c.y), c.lon, DegreeTolerance);
  }
}

TEST_F(LandscapeEngineTest, GridLetterGivesTheHemisphere) {
  // Central meridian of zone 32 at northing 1000 km: 9.0466 degrees north, or
  // in the south (9000 km below the equator) 81.0609 degrees south.
  constexpr double north = 9.0465624637689525066;
  constexpr double south = -81.060880974997950158;
  const struct {
    char letter;
    double lat;
  } cases[] = {
      {'N', north}, {'n', north}, {'P', north}, {'T', north}, {'X', north},
      {'z', north}, {'S', south}, {'s', south}, {'C', south}, {'c', south},
      {'M', south}, {'m', south}, {'A', south}, {'Z', north},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("letter '") + c.letter + "'");
    TrnHeader header;
    header.GridLetter = c.letter;
    header.BottomNorthing = 1000000;
    ASSERT_TRUE(Load(header));
    EXPECT_NEAR(u_Condor_NaviconDLL::XYToLat(0, 0), c.lat, DegreeTolerance);
    EXPECT_NEAR(u_Condor_NaviconDLL::XYToLon(0, 0), 9.0, DegreeTolerance);
  }
}

TEST_F(LandscapeEngineTest, PositionsFarOutsideTheZoneStillConvert) {
  // The default header: zone 32, letter T, bottom-right corner at easting 500 km, northing 5000
  // km.
  ASSERT_TRUE(Load({}));
  const struct {
    float x;
    float y;
  } points[] = {{3000000, 0}, {-3000000, 0}, {0, 3000000}, {1e7f, -1e7f}};
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << "X " << p.x << ", Y " << p.y);
    const double lat = u_Condor_NaviconDLL::XYToLat(p.x, p.y);
    const double lon = u_Condor_NaviconDLL::XYToLon(p.x, p.y);
    EXPECT_TRUE(std::isfinite(lat) && std::isfinite(lon));
    EXPECT_LE(std::abs(lat), 90.0);
    EXPECT_LE(std::abs(lon), 180.0);
  }
  // A point that is no number has no position.
  EXPECT_TRUE(std::isnan(u_Condor_NaviconDLL::XYToLat(Inf, NaN)));
  EXPECT_TRUE(std::isnan(u_Condor_NaviconDLL::XYToLon(NaN, 0)));
}

}  // namespace
