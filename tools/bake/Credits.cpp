/*
 * Builds the credits as one Markdown text and writes it below the asset root through AssetFolder.
 * It adds nothing to the manifest, so it may run before or after the manifest is written.
 */
#include "Credits.h"

#include "SpokenNames.h"

namespace bake {

void bakeCredits(const AssetFolder& assets) {
    // The raw literal goes into the file as it stands, line breaks included, so each table row has
    // to stay on one line. A closing parenthesis followed directly by a double quote would end the
    // literal early. It is closed on purpose around nameVoice(), so the voice credited is the one
    // that function gives, not a second copy of its name kept here.
    const std::string text = R"(# Credits

Everything under `assets/` except `scene.json` and `templates/` is made by the
asset baker (`scripts/bake`, sources in `tools/bake/`).

| Asset | Source | Licence |
|---|---|---|
| `pictures/map_red.tgv`, `pictures/hint_world.tgv`, every area picture `pictures/m/i.tgv` | Natural Earth 1:50m and 1:10m vector data (countries, land, lakes, rivers, marine areas, geographic regions, elevation points), "Made with Natural Earth"; outlines the baker's area table gives where Natural Earth has none (canals, Chu river, Kangchenjunga, Sinai, Italian peninsula, Sahara, Patagonia, Gurbantunggut, Mojave, Southern Ocean) | Natural Earth: public domain |
| `pictures/grab.tgv`, `pictures/Point.tgv`, `pictures/spot.tgv`, `pictures/button.tgv` | drawn by the baker | project's own |
| `atlas/flags.png` | flag-icons by Panayiotis Lipiridis (npm package `flag-icons`, 4x3 SVGs), rasterised with librsvg | MIT |
| `sounds/m/ci.ogg` | area names spoken by eSpeak NG, voice `)" +
                             std::string(nameVoice()) +
                             R"(` | the output of eSpeak NG is not covered by its GPL-3.0 licence |
| `sounds/switch.ogg`, `sounds/3OK.ogg` | synthesised with SoX by the baker | project's own |
| `sounds/3hakusyu.ogg` | claps synthesised by the baker, room reverberation by SoX | project's own |
| `fonts/TerragridSans.otf`, `fonts/TerragridSans-menu.otf` (the menu's characters) | subset of Noto Sans CJK SC (Debian `fonts-noto-cjk`) made with fontTools' pyftsubset | SIL Open Font License 1.1 |
)";
    assets.writeFile("CREDITS.md", text.data(), text.size());
}

} // namespace bake
