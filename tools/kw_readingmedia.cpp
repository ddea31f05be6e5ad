// The words of the pages a user reads, and the size each is drawn at: every
// page at about the pixel size it is shown at, so that its letters stay
// crisp. The manual and the help page fill 70 % of the view (717 x 538
// pixels in a 1024 x 768 window, 896 x 717 in 1280 x 1024); a card stands
// 300 x 380 pixels; the intro fills 60 % x 30 % of the window.

#include "kw_readingmedia.h"
#include "kw_textpage.h"

namespace {

using kwmedia::PageColumn;
using kwmedia::PageEntry;
using kwmedia::PageStyle;
using kwmedia::PageText;

// The third member marks the entry as a heading. The entries written with two strings leave it at
// its default.
PageEntry heading(const std::string& text) { return {"", text, true}; }

// The texts are literals, so a key or button that changes in the program has to be changed here by
// hand, and also in help() where that page names the same key. The picture shows the new words
// only after the media are generated again.
PageText manual()
{
    PageColumn keys{118,
                    {heading("Keys"),
                     {"Up, Down", "walk forward and back"},
                     {"Left, Right", "turn the world around you"},
                     {"W, S", "raise and lower the eye"},
                     {"C", "normal or raised eye"},
                     {"A", "undo a joystick's climb"},
                     {"Right drag", "look around"},
                     {"Wheel", "change the eye height"},
                     {"E, Enter", "at a sign or portal: run its script"},
                     {"F6", "the depth mode on and off"},
                     {"R", "solid, wire frame, points"},
                     {"Q", "the helicopter view"},
                     {"I, K", "fly the free camera"},
                     {"O", "the free camera home"},
                     {"Y", "save screenshot_N.png"},
                     {"Escape", "hold it to end the run"}}};
    // The labels are quoted as the buttons carry them, in Spanish, while the explanations are
    // English. The last entry has an empty label, for it is a closing remark and explains no
    // button.
    PageColumn buttons{
        0,
        {heading("Buttons"),
         {"Salir?", "ends the run"},
         {"Zocalo!", "home: the start world as it was built"},
         {"Informacion", "this world's card, on/off"},
         {"Manual de Usuario", "this page, on/off"},
         {"Explosion Distancia", "the depth mode"},
         {"Modo Alambre", "wire frame or solid"},
         {"Icon, lower left", "the helicopter view from above, with the rover"},
         {"Icon left of it", "in the helicopter view: fly freely around the Klein ball"},
         {"Alejar, Acercar, Subir, Bajar", "move the helicopter camera back, in, up and down"},
         {"", "Manual de Usuario again closes this page."}}};
    return {"User manual", {keys, buttons}};
}

// Shares the walking keys with manual() but puts them as steps in full sentences, few enough for
// the larger letters that writeReadingMedia() gives this page.
PageText help()
{
    PageColumn steps{
        150,
        {{"Walk", "Up and Down arrows: forward and back."},
         {"Turn", "Left and Right arrows. You stay at the centre of the Klein ball; the world turns around you."},
         {"Eye", "W, S and the wheel raise and lower the eye; C puts it back at the normal height, or raises it. "
                 "A only undoes a joystick's climb."},
         {"Look", "Drag with the right mouse button."},
         {"Portal", "Walk up to a sign or portal until \"Press Enter to Interact\" shows, then press E or Enter."},
         {"Close", "Return closes this page."}}};
    return {"How to walk", {steps}};
}

// Each line becomes an entry of its own with an empty label, in the order given, as in the intro's
// paragraphs. With no lines the page has its title alone.
PageText card(const std::string& name, const std::vector<std::string>& lines)
{
    PageColumn column{0, {}};
    for (const std::string& line : lines)
        column.entries.push_back({"", line});
    return {name, {column}};
}

// The size equals the one a card is shown at, so the 16 pixel letters reach the screen unscaled.
// Only the paper differs from card to card.
PageStyle cardStyle(kwmedia::Rgba paper)
{
    PageStyle style;
    style.width = 300;
    style.height = 380;
    style.titleSize = 26;
    style.bodySize = 16;
    style.margin = 16;
    style.paper = paper;
    return style;
}

PageText intro()
{
    // The dash in the model's name is not ASCII, so the file's encoding matters to how this text
    // comes out.
    PageColumn column{0,
                      {{"", "A new part of hyperbolic space, built in the Beltrami–Klein model: you stay at the "
                            "centre of the ball while the world moves around you."},
                       {"", "E, Enter or a click closes this intro, and builds nothing: use the portal again to "
                            "build the world where you stand."}}};
    return {"A new world", {column}};
}

} // namespace

// The folder is joined to the file names with a slash, so it is passed without one at its end.
void writeReadingMedia(const std::string& out)
{
    // One picture serves both window sizes. Shown at 717 x 538 it shrinks to about 0.9, so the 18
    // pixel body text stands about 16 pixels high; at 896 x 717 it grows by 1.12 across and 1.2
    // down.
    PageStyle page;
    page.width = 800;
    page.height = 600;
    page.titleSize = 34;
    page.bodySize = 18;
    page.margin = 28;
    // The button panel lies over the page's upper left corner, the compass
    // over its upper right one.
    page.headroom = 36;
    page.titleIndent = 64;
    kwmedia::writeTextPage(out + "/kwManual.png", manual(), page);

    // A copy, so the manual's size, margin, title size and title indent carry over, and a change
    // to them above alters both pages. The body text of 24 comes out at about 21.5 pixels in the
    // smaller window.
    PageStyle helpPage = page;
    helpPage.bodySize = 24;
    helpPage.headroom = 60;
    helpPage.titleInk = {140, 50, 30, 255};
    kwmedia::writeTextPage(out + "/kwHelp.png", help(), helpPage);

    kwmedia::writeTextPage(out + "/kwCardZocalo.png",
                           card("Zocalo", {"The start world: a plaza ringed by districts, streets with lamps, a "
                                           "ring of portal slabs and a billboard, under rain.",
                                           "The billboard leads to the Ugly world.",
                                           "The ring's slabs lead to the Astray labyrinth and the Ombra district."}),
                           cardStyle({238, 230, 205, 255}));
    kwmedia::writeTextPage(out + "/kwCardUgly.png",
                           card("Ugly", {"A city quarter: two lamp-lit streets, a housing complex, blocks with steel "
                                         "columns, spires, a wide tower, an esplanade and a building that explodes.",
                                         "Its two slabs lead to the Ombra district and the Astray labyrinth.",
                                         "Zocalo! takes you home."}),
                           cardStyle({226, 232, 240, 255}));
    // The file name and the title are independent: this picture is named after the labyrinth, its
    // title is Astray. The 61 rooms follow from the depth: one in the middle, then 5, 15 and 40 at
    // one, two and three steps. Another depth needs another number in this text.
    kwmedia::writeTextPage(out + "/kwCardLaberinto.png",
                           card("Astray", {"A labyrinth of 61 pentagonal rooms on the {5,4} tiling, three room "
                                           "steps deep: ochre on the first two levels, violet on the third.",
                                           "The helicopter view shows it from above.",
                                           "Zocalo! leads back to the start world."}),
                           cardStyle({226, 240, 224, 255}));
    kwmedia::writeTextPage(out + "/kwCardOmbra.png",
                           card("Ombra", {"Six rainy streets with lamps between rings of buildings, cars driving "
                                          "their lanes and a turning promoter sign.",
                                          "Its ring of slabs leads back to the Astray, start and Ugly worlds."}),
                           cardStyle({232, 232, 232, 255}));

    // Starts from a fresh style, so none of the manual's headroom or title indent carries over. In
    // a 1024 x 768 window the intro covers about 614 x 230 pixels, so 640 x 240 shrinks by 0.96
    // both ways and the letters keep their shape.
    PageStyle introPage;
    introPage.width = 640;
    introPage.height = 240;
    introPage.titleSize = 28;
    introPage.bodySize = 19;
    introPage.margin = 20;
    kwmedia::writeTextPage(out + "/kwIntro.png", intro(), introPage);
}
