// The page frame: the grid layout by window size, the drawer, the app bar and the tools column.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "screen/frame/frame_panels.h"
#include "screen/frame/layout.h"
#include "screen/frame/provider_credit.h"
#include "screen/panels.h"
#include "screen_fixture.h"

namespace drovank::screen {
namespace {

using namespace drovank::test;

TEST(PageLayout, ColumnsByWindowSize) {
  struct Case {
    double width;
    double height;
    double panelHeight;
    std::array<int, 5> spans;
    std::array<int, 5> lines;
    std::array<bool, 5> fullHeight;
    std::array<bool, 5> scrolls;
  };
  constexpr std::array<int, 5> kStacked = {12, 12, 12, 12, 12};
  constexpr std::array<int, 5> kStackedLines = {0, 1, 2, 3, 4};
  constexpr std::array<int, 5> kGrid = {3, 3, 3, 3, 6};
  constexpr std::array<int, 5> kGridLines = {0, 0, 0, 0, 1};
  constexpr std::array<bool, 5> kFirstOnly = {true, false, false, false, false};
  constexpr std::array<bool, 5> kFirstFour = {true, true, true, true, false};
  constexpr std::array<bool, 5> kInner = {false, true, true, true, false};
  constexpr std::array<bool, 5> kNone = {};
  const Case cases[] = {
      {900, 700, 800, kStacked, kStackedLines, kFirstOnly, kNone},
      {900, 1100, 900, kStacked, kStackedLines, kFirstOnly, kNone},
      {991, 700, 800, kStacked, kStackedLines, kFirstOnly, kNone},
      {992, 700, 800, kGrid, kGridLines, kFirstOnly, kNone},
      {1000, 700, 800, kGrid, kGridLines, kFirstOnly, kNone},
      {1000, 1100, 900, kGrid, kGridLines, kFirstOnly, kNone},
      {1200, 1100, 900, kGrid, kGridLines, kFirstOnly, kNone},
      {1201, 700, 800, kGrid, kGridLines, kFirstFour, kInner},
      {1400, 700, 800, kGrid, kGridLines, kFirstFour, kInner},
      {1400, 1100, 900, kGrid, kGridLines, kFirstFour, kInner},
      {1400, 1000, 800, kGrid, kGridLines, kFirstFour, kInner},
      {1400, 1001, 801, kGrid, kGridLines, kFirstFour, kInner},
  };
  for (const Case& c : cases) {
    // Tags every failure with the window size, and the inner trace adds the column number.
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const PageLayout layout = pageLayout(c.width, c.height);
    EXPECT_EQ(layout.panelHeight, c.panelHeight);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "column " << i + 1);
      EXPECT_EQ(layout.columns[i].span, c.spans[i]);
      EXPECT_EQ(layout.columns[i].line, c.lines[i]);
      EXPECT_EQ(layout.columns[i].panelHeight, c.fullHeight[i]);
      EXPECT_EQ(layout.columns[i].scrolls, c.scrolls[i]);
    }
  }
}

// The current character and locale are marked. Characters follow a fixed order and show their key
// unless the table translates it, as "hutao" becomes 胡桃. Language entries show each language in
// its own script: "English" stays English although the table translates it, and zh-Hans shows
// 简体中文. The "Languages" and "Others" headers stay in English because the table lacks them.
TEST(Drawer, ListsCharactersLanguagesAndLinksWithTheCurrentOnesMarked) {
  TestPage page(kHutao);
  page.locale = "zh-Hans";
  page.useTable({{"hutao", "胡桃"},
                 {"character", "角色"},
                 {"English", "英语"},
                 {"Official Website", "官方网站"}});
  const Panel panel = buildDrawerPanel(page.context());

  struct Expected {
    const char* id;
    const char* kind;
    const char* text;
    const char* action;
    bool checked;
  };
  const Expected expected[] = {
      {"drawer.header", "card", "胡桃", "", false},
      {"drawer.section.character", "header", "角色", "", false},
      {"drawer.character.ganyu", "text", "ganyu", "selectcharacter/ganyu", false},
      {"drawer.character.yoimiya", "text", "yoimiya", "selectcharacter/yoimiya", false},
      {"drawer.character.ayaka", "text", "ayaka", "selectcharacter/ayaka", false},
      {"drawer.character.raiden", "text", "raiden", "selectcharacter/raiden", false},
      {"drawer.character.hutao", "text", "胡桃", "selectcharacter/hutao", true},
      {"drawer.character.eula", "text", "eula", "selectcharacter/eula", false},
      {"drawer.character.itto", "text", "itto", "selectcharacter/itto", false},
      {"drawer.character.xiao", "text", "xiao", "selectcharacter/xiao", false},
      {"drawer.character.zhongli", "text", "zhongli", "selectcharacter/zhongli", false},
      {"drawer.character.yae", "text", "yae", "selectcharacter/yae", false},
      {"drawer.section.languages", "header", "Languages", "", false},
      {"drawer.language.en", "text", "English", "setlanguage/en", false},
      {"drawer.language.zh-Hans", "text", "简体中文", "setlanguage/zh-Hans", true},
      {"drawer.language.ja-JP", "text", "日本語", "setlanguage/ja-JP", false},
      {"drawer.section.others", "header", "Others", "", false},
      {"drawer.website", "text", "官方网站", "openwebsite", false},
  };
  ASSERT_EQ(panel.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < panel.rows.size(); ++i) {
    const Row& row = panel.rows[i];
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(row.id, expected[i].id);
    EXPECT_EQ(row.kind(), expected[i].kind);
    EXPECT_EQ(shownText(row), expected[i].text);
    const auto* entry = std::get_if<kinds::Text>(&row.body);
    // The card and header rows are not text rows, so entry is null and they are held to an empty
    // action and no check mark.
    EXPECT_EQ(entry ? entry->action : "", expected[i].action);
    EXPECT_EQ(entry && entry->selected, expected[i].checked);
  }
  // The header's second line is the English name, never translated.
  const auto& header = bodyOf<kinds::Card>(panel.rows[0]);
  // The card's title is translated (胡桃) while its second line keeps the English name.
  EXPECT_EQ(header.shownName, "Hu Tao");
  EXPECT_EQ(header.image, "images/hutao.png");
}

// The video entry shows only under a table that names it exactly "推荐视频&专栏".
TEST(Drawer, VideoEntryOnlyUnderItsExactTranslation) {
  // Matching is exact: a missing entry, a shorter text or a trailing space each leave the entry
  // out.
  const struct {
    const char* translation;  // nullptr: the table has no entry
    bool listed;
  } cases[] = {
      {nullptr, false},
      {"推荐视频", false},
      {"推荐视频&专栏 ", false},
      {"推荐视频&专栏", true},
  };
  for (const auto& c : cases) {
    TestPage page;
    // The table holds only this one key, so no other translation changes the drawer.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    if (c.translation) table["Recommended Video"] = c.translation;
    page.useTable(table);
    const Panel panel = buildDrawerPanel(page.context());
    // When the video entry is listed, it is the drawer's last row.
    const Row& last = panel.rows.back();
    EXPECT_EQ(last.id == "drawer.video", c.listed);
    if (c.listed) {
      EXPECT_EQ(bodyOf<kinds::Text>(last).text, "推荐视频&专栏");
      EXPECT_EQ(bodyOf<kinds::Text>(last).action, "openvideopage");
    }
  }
}

// Switching the theme and rebuilding moves the drawer to the new character. The locale is set
// after the rebuild and still counts, since the drawer reads it when built. Exactly two rows end
// up checked.
TEST(Drawer, FollowsTheCharacterAndLocale) {
  TestPage page(kHutao);
  page.themeId = kYae;
  page.rebuildNow();
  page.locale = "ja-JP";
  const Panel panel = buildDrawerPanel(page.context());
  std::vector<std::string> checked;
  for (const Row& row : panel.rows) {
    const auto* entry = std::get_if<kinds::Text>(&row.body);
    if (entry && entry->selected) checked.emplace_back(row.id);
  }
  EXPECT_EQ(checked, (std::vector<std::string>{"drawer.character.yae", "drawer.language.ja-JP"}));
  EXPECT_EQ(findBody<kinds::Card>(panel, "drawer.header").shownName, "Yae Miko");
}

TEST(AppBar, TitleAndVersionChipAreTranslated) {
  TestPage page(kRaiden);
  page.useTable({{"title", "Drovank 计算器"}, {"raiden", "雷电将军"}});
  const Panel panel = buildAppBarPanel(page.context());
  EXPECT_EQ(findBody<kinds::Title>(panel, "appbar.title").text, "Drovank 计算器");
  // The version chip joins "ver", the translated character name and "1.1".
  EXPECT_EQ(findBody<kinds::Text>(panel, "appbar.version").text, "ver 雷电将军 1.1");
}

TEST(ToolsColumn, ScaleSlidersAndCredit) {
  TestPage page;
  page.useTable({{"Stat scale", "属性条比例"}});
  page.state.dmgscale = 3;
  const Panel panel = buildToolsPanel(page.context());
  // Unlike the enemy sliders, these labels carry no value. Stat scale shows its default of 10, and
  // the untranslated "Dmg scale" shows the 3 set above.
  EXPECT_EQ(sliderSpec(findRow(panel, "tools.statscale")),
            (SliderSpec{"属性条比例", "10", "sliderchanged/statscale", 10, 1, 10, 9}));
  EXPECT_EQ(sliderSpec(findRow(panel, "tools.dmgscale")),
            (SliderSpec{"Dmg scale", "3", "sliderchanged/dmgscale", 3, 1, 10, 9}));
  const std::vector<std::string> buttons = {"tools.import", "tools.export", "tools.share",
                                            "tools.paste"};
  // The four buttons are the panel's first rows, in this order.
  for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(panel.rows[i].id, buttons[i]);
  const auto& share = findBody<kinds::Button>(panel, "tools.share");
  EXPECT_EQ(share.label, "Share Build");
  EXPECT_EQ(share.icon, "share");
  EXPECT_EQ(share.action, "sharebuild");
  const auto& credit = findBody<kinds::Text>(panel, "tools.credit");
  EXPECT_FALSE(credit.text.empty());
  EXPECT_EQ(credit.text, providerCredit());
}

// A row id is how the screen keeps a delegate across rebuilds: two rows of one list sharing an
// id would swap or lose their controls. A legend entry and its bar live in two lists and may
// share theirs.
void expectUniqueIds(const std::vector<Row>& rows) {
  // Counting every id of the list in a multiset catches each repeated id, and an empty id fails
  // too. Each nested list is checked on its own, so an id may repeat across lists.
  std::multiset<std::string> ids;
  for (const Row& row : rows) ids.emplace(row.id);
  for (const Row& row : rows) {
    EXPECT_EQ(ids.count(std::string(row.id)), 1u) << row.id;
    EXPECT_FALSE(row.id.empty());
    forEachChildList(row, [](Field, const Rows& inner) { expectUniqueIds(inner); });
  }
}

TEST(Panels, RowIdsAreUniqueWithinAList) {
  // Four characters, each with two sub-stat flags switched on, so the rows that depend on those
  // flags are checked as well.
  for (int theme : {kGanyu, kAyaka, kItto, kYae}) {
    TestPage page(theme);
    page.state.stat3atkpercentOn = true;
    page.state.stat3EMOn = true;
    for (const Panel& panel : buildAllPanels(page.context())) {
      SCOPED_TRACE(panel.id);
      expectUniqueIds(panel.rows);
    }
  }
}

}  // namespace
}  // namespace drovank::screen
