#include "screen/frame/frame_panels.h"

#include <array>
#include <iterator>
#include <string_view>

#include "common/languages.h"
#include "screen/controls.h"
#include "screen/frame/provider_credit.h"
#include "state/game_tables.h"

namespace drovank::screen {

namespace {

// A bold, shaded heading of the drawer: no action.
Row drawerSection(FixedText id, std::string text) {
  return {std::move(id), kinds::Header{.text = std::move(text)}};
}

// A tappable drawer entry: a "text" row with an action, marked while it is the current choice.
Row drawerEntry(FixedText id, std::string text, FixedText action, bool selected) {
  return {std::move(id),
          kinds::Text{
              .text = std::move(text), .color = 0x000000, .action = action, .selected = selected}};
}

}  // namespace

// Drawer rows: the header is a "card" (caption: the name, shownName: the English name, image:
// the icon); headings are "header" rows; every entry is a "text" row with its action.
Panel buildDrawerPanel(const PanelContext& context) {
  const MyHomePageState& s = context.state;
  Panel panel{"drawer", {}};
  // The header, three section heads, the characters, the languages, the two other entries.
  panel.rows.reserve(6 + game::characterindex().size() + std::size(kLanguages));

  const game::CharacterInfo* info = game::characterinfo().find(s.currentcharacter);
  Row header = cardRow("drawer.header", context.tr(s.currentcharacter),
                       info ? info->iconimage : std::string(), "");
  header.as<kinds::Card>().shownName = info ? info->en : std::string();
  panel.rows.push_back(std::move(header));

  panel.rows.push_back(drawerSection("drawer.section.character", context.tr("character")));
  for (const auto& [themeId, id] : game::characterindex()) {
    panel.rows.push_back(drawerEntry("drawer.character." + id, context.tr(id),
                                     FixedText::joined("selectcharacter/", id),
                                     id == s.currentcharacter));
  }

  panel.rows.push_back(drawerSection("drawer.section.languages", context.tr("Languages")));
  for (const Language& language : kLanguages) {
    const std::string tag(language.tag);
    panel.rows.push_back(drawerEntry("drawer.language." + tag, std::string(language.name),
                                     FixedText::joined("setlanguage/", tag),
                                     tag == context.locale));
  }

  panel.rows.push_back(drawerSection("drawer.section.others", context.tr("Others")));
  panel.rows.push_back(
      drawerEntry("drawer.website", context.tr("Official Website"), "openwebsite", false));
  // The videos are only listed for the one table that names the entry exactly so.
  const std::string videos = context.tr("Recommended Video");
  if (videos == kVideoEntryText) {
    panel.rows.push_back(drawerEntry("drawer.video", videos, "openvideopage", false));
  }
  return panel;
}

// The version chip is a "text" row without a colour of its own: it takes the theme's primary.
Panel buildAppBarPanel(const PanelContext& context) {
  const MyHomePageState& s = context.state;
  Panel panel{"appbar", {}};
  panel.rows.push_back(titleRow("appbar.title", context.tr("title")));
  panel.rows.push_back(textRow("appbar.version", "ver " + context.tr(s.currentcharacter) + " 1.1"));
  return panel;
}

Panel buildToolsPanel(const PanelContext& context) {
  const MyHomePageState& s = context.state;
  Panel panel{"tools", {}};
  struct ToolButton {
    const char* id;
    const char* label;
    const char* icon;
    const char* action;
  };
  static constexpr ToolButton kButtons[] = {
      {"tools.import", "Import Data", "upload", "importbuildfile"},
      {"tools.export", "Export Data", "download", "exportbuildfile"},
      {"tools.share", "Share Build", "share", "sharebuild"},
      {"tools.paste", "Paste Build", "paste", "pastebuild"},
  };
  panel.rows.reserve(std::size(kButtons) + 3);  // the buttons, two sliders, the credit
  for (const ToolButton& b : kButtons) {
    panel.rows.push_back(
        {b.id, kinds::Button{.label = context.tr(b.label), .icon = b.icon, .action = b.action}});
  }
  panel.rows.push_back(sliderRow("tools.statscale", context.tr("Stat scale"), s.statscale,
                                 "sliderchanged/statscale", 1, 10, 9));
  panel.rows.push_back(sliderRow("tools.dmgscale", context.tr("Dmg scale"), s.dmgscale,
                                 "sliderchanged/dmgscale", 1, 10, 9));
  panel.rows.push_back(textRow("tools.credit", std::string(providerCredit())));
  return panel;
}

}  // namespace drovank::screen
