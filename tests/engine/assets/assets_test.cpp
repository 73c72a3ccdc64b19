/*
 * Feeds made-up files to the asset loader and checks what comes back. Provide puts contents under
 * a path, the loaders turn them into records, templates or bitmaps, and a failed load gives an
 * empty result plus an error that TakeErrors hands over. Records and templates are shared between
 * those who ask for them, so some tests compare pointers or count loads.
 */
#include "engine/assets/assets.h"

#include "support/engine_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Buoy {
  std::string name;
  int lamps = 3;
  Vec3 position;
  std::vector<Buoy> tenders;

  // Fields absent from the JSON keep their initial values. The name is not read here: LoadData
  // takes it from the file's name.
  void Read(const JsonReader& json) {
    json.Read("lamps", lamps);
    json.Read("position", position);
    json.Read("tenders", tenders);
  }
};

using AssetsTest = EngineTest;

TEST_F(AssetsTest, ARecordKeepsItsDefaultsAndIsShared) {
  Assets::Provide("Buoys/Red.json", R"({"position": [1, 2.5, 3], "unknown": true})");
  const auto buoy = Assets::LoadData<Buoy>("Buoys/Red");
  ASSERT_TRUE(buoy);
  EXPECT_EQ(buoy->name, "Red");
  EXPECT_EQ(buoy->lamps, 3);
  EXPECT_EQ(buoy->position, Vec3(1, 2.5f, 3));
  EXPECT_EQ(Assets::LoadData<Buoy>("Buoys/Red"), buoy);
}

TEST_F(AssetsTest, AFaultyAssetIsEmptyAndItsErrorNamesTheFileAndTheField) {
  // No contents at all stand for a file that does not exist. 3000000000 is too large for a 32-bit
  // int, and the last case checks that the path to a nested field is spelled out with its indices.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "missing"},
      {R"({"lamps": )", "not JSON"},
      {"[]", "an object"},
      {R"({"lamps": 3000000000})", "\"lamps\""},
      {R"({"tenders": [{}, {"position": [1, "2", 3]}]})", "tenders[1].position[1]"},
  };
  for (const auto& [contents, complaint] : cases) {
    // The same path serves every case, so an earlier failure must not answer for the new contents.
    Assets::Provide("Bad.json", contents);
    EXPECT_FALSE(Assets::LoadData<Buoy>("Bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr(complaint))));
  }
}

TEST_F(AssetsTest, NoPathLeadsOutOfTheAssetFolder) {
  EXPECT_FALSE(Assets::Exists("../CMakeLists.txt"));
  // This file exists for every Linux process, so only the rule about paths can hide it.
  EXPECT_FALSE(Assets::Exists("/proc/self/exe"));
}

TEST_F(AssetsTest, ASlowTemplateLoadsOnceUntilNothingHoldsIt) {
  int loads = 0;
  // The outer function runs once for each load, the builder it returns once for each instance.
  Assets::RegisterSlowTemplate("Cliffs/Slow", [&loads]() -> Builder {
    ++loads;
    return [](SceneObject& root) { root.tag = "Cliff"; };
  });
  {
    const Pending<Template> pending = Assets::LoadTemplateAsync("Cliffs/Slow");
    EXPECT_FALSE(pending.IsDone());
    RunFrames();
    EXPECT_EQ(Scene::Instantiate(pending.Result()).name, "Slow(Clone)");
    Assets::UnloadUnused();
    EXPECT_EQ(Assets::LoadTemplate("Cliffs/Slow"), pending.Result());
    EXPECT_EQ(loads, 1);
  }
  // The pending result has gone out of scope. The clone is still in the scene, but does not keep
  // its template loaded.
  Assets::UnloadUnused();
  Assets::LoadTemplate("Cliffs/Slow");
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(Assets::LoadTemplate("Cliffs/Unknown"));
}

TEST_F(AssetsTest, AnSvgIsDrawnAtTheScaleAsked) {
  Assets::Provide("half.svg", R"(<svg width="8" height="4"><rect width="4" height="4" fill="#ff0000"/></svg>)");
  const std::optional<Bitmap> bitmap = Bitmap::Load("half.svg", 3);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(glm::ivec2(bitmap->width, bitmap->height), glm::ivec2(24, 12));
  // At scale 3 the red square covers columns 0 to 11, so column 10 is red and column 14 is clear.
  EXPECT_EQ(bitmap->At(10, 10), Color::Hex(0xFF0000));
  EXPECT_EQ(bitmap->At(14, 10).a, 0);

  Assets::Provide("broken.png", "no picture");
  EXPECT_FALSE(Bitmap::Load("broken.png"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.png")));
}

TEST_F(AssetsTest, PicturesThatWouldOverwhelmTheDecoderAreRefused) {
  // The length is given because the bytes contain zeros, where a plain C string would end.
  Assets::Provide("wide.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0", 24));
  // The raw string needs a delimiter of its own, since the fill's closing bracket and quote would
  // end a plain one. 1e999 is beyond the range of a double.
  Assets::Provide("far.svg", R"svg(<svg width="8" height="4"><linearGradient id="g" x1="1e999" x2="4">
    <stop offset="0" stop-color="#123456"/></linearGradient><rect width="4" height="4" fill="url(#g)"/></svg>)svg");
  Assets::Provide("plain.svg", R"svg(<svg width="8" height="4"><linearGradient id="g">
    <stop offset="0" stop-color="#123456"/></linearGradient><rect width="4" height="4" fill="url(#g)"/></svg>)svg");
  for (const char* file : {"wide.png", "far.svg", "plain.svg"}) EXPECT_FALSE(Bitmap::Load(file));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("size is out of range"), HasSubstr("number is out of range"),
                                        HasSubstr("only one stop")));
}

}  // namespace
