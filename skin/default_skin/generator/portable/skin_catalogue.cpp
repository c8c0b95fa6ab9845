#include "skin/default_skin/generator/portable/skin_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "skin/default_skin/generator/portable/jpeg_writer.h"
#include "skin/default_skin/generator/portable/pixel_font.h"
#include "skin/default_skin/generator/portable/skin_backdrops.h"
#include "skin/default_skin/generator/portable/skin_pictures.h"

namespace orvane::skingen {

namespace {

const char* const kEditor = "Editor (main window, track list, play control panel)";
const char* const kEditorList = "Editor track list (state, preference and volume boost columns)";
const char* const kEditorPanel = "Editor play control panel";
const char* const kSelective = "Editor Selective Play dialog (artist and genre pages, preference page)";
const char* const kMenu = "Menu window";
const char* const kAmp = "Menu Amp panel";
const char* const kMulti = "Menu Multiplayer panel";
const char* const kEq = "Menu Graphic Equalizer panel";
const char* const kPlugIns = "Menu Plug-Ins panel";
const char* const kSkins = "Menu Skins panel";
const char* const kLists = "Menu Amp, Multiplayer, Plug-Ins and Skins panels (list scroll arrows)";
const char* const kPlaylist = "Playlist window";
const char* const kHistview = "Histview window";

CatalogueEntry backdrop(std::string name, BackdropSize size, std::string shows, std::string usedBy, PaintFn paint) {
  CatalogueEntry e;
  e.name = std::move(name);
  e.kind = FileKind::Backdrop;
  e.width = size.width;
  e.height = size.height;
  e.radius = size.radius;
  e.shows = std::move(shows);
  e.usedBy = std::move(usedBy);
  e.paint = std::move(paint);
  return e;
}

CatalogueEntry region(std::string name, BackdropSize size, std::string usedBy) {
  CatalogueEntry e;
  e.name = std::move(name);
  e.kind = FileKind::Region;
  e.width = size.width;
  e.height = size.height;
  e.radius = size.radius;
  e.shows = "rounded outline of the backdrop";
  e.usedBy = std::move(usedBy);
  return e;
}

CatalogueEntry colourFile(std::string name, int lines, std::string shows, std::string usedBy,
                          std::function<std::vector<Colour>(const Theme&)> colours) {
  CatalogueEntry e;
  e.name = std::move(name);
  e.kind = FileKind::Colours;
  e.colourLines = lines;
  e.shows = std::move(shows);
  e.usedBy = std::move(usedBy);
  e.colours = std::move(colours);
  return e;
}

// A button placed at a fixed point of a backdrop.
CatalogueEntry button(std::string name, int w, int h, std::string shows, std::string usedBy, ButtonLook look,
                      std::string parent = {}, int x = 0, int y = 0) {
  CatalogueEntry e;
  e.name = std::move(name);
  e.kind = FileKind::Button;
  e.width = w;
  e.height = h;
  e.shows = std::move(shows);
  e.usedBy = std::move(usedBy);
  e.look = std::move(look);
  e.parent = std::move(parent);
  e.x = x;
  e.y = y;
  return e;
}

CatalogueEntry picture(std::string name, int w, int h, std::string shows, std::string usedBy, PaintFn paint,
                       std::string mask) {
  CatalogueEntry e;
  e.name = std::move(name);
  e.kind = FileKind::Picture;
  e.width = w;
  e.height = h;
  e.shows = std::move(shows);
  e.usedBy = std::move(usedBy);
  e.paint = std::move(paint);
  e.mask = std::move(mask);
  return e;
}

CatalogueEntry placed(CatalogueEntry e, std::string parent, int x, int y) {
  e.parent = std::move(parent);
  e.x = x;
  e.y = y;
  return e;
}

CatalogueEntry on(CatalogueEntry e, std::function<Colour(const Theme&)> ground) {
  e.ground = std::move(ground);
  return e;
}

ButtonLook iconLook(Icon icon, double radius = 5) {
  ButtonLook l;
  l.icon = icon;
  l.radius = radius;
  return l;
}

ButtonLook labelLook(std::string label, Icon icon = Icon::None, double radius = 5) {
  ButtonLook l;
  l.label = std::move(label);
  l.icon = icon;
  l.radius = radius;
  return l;
}

ButtonLook flatLook(Icon icon, double radius = 4) {
  ButtonLook l = iconLook(icon, radius);
  l.flat = true;
  return l;
}

ButtonLook switchLook(Icon pressedIcon, Icon normalIcon = Icon::None, double radius = 3) {
  ButtonLook l = iconLook(normalIcon, radius);
  l.pressedIcon = pressedIcon;
  l.toggle = true;
  return l;
}

Colour bandGround(const Theme& t) { return mix(t.header, t.faceBottom, 0.3); }
Colour wellGround(const Theme& t) { return t.well; }
Colour listGround(const Theme& t) { return t.listBackground; }
Colour dialogGround(const Theme&) { return rgb(255, 255, 255); }
Colour dialogFace(const Theme&) { return rgb(240, 240, 240); }
Colour menuGround(const Theme&) { return rgb(233, 233, 233); }  // the menu's grey ramp at its icon column

std::vector<CatalogueEntry> buildCatalogue() {
  const std::string ed = "Editor\\backdrop.jpg";
  const std::string amp = "menu\\MenuAmp.jpg";
  const std::string multi = "menu\\MenuMulti.jpg";
  const std::string eq = "menu\\MenuEq-10band.jpg";
  const std::string plug = "menu\\MenuPlugIns.jpg";
  const std::string skins = "menu\\MenuSkins.jpg";
  const std::string pl = "Playlist\\backdrop.jpg";
  const std::string hv = "PreviouslyPlayed\\backdrop.jpg";
  std::vector<CatalogueEntry> t;
  auto add = [&](CatalogueEntry e) { t.push_back(std::move(e)); };

  CatalogueEntry marker;
  marker.name = kMarkerFile;
  marker.kind = FileKind::Marker;
  marker.shows = "marks the folder as a skin";
  marker.usedBy = "Menu Skins panel (lists the skins)";
  add(marker);

  // ---- Editor: header band, search and adding buttons (placed by the window's layout).
  add(backdrop(ed, {kEditorBandWidth, kEditorBandHeight, 0}, "header band tile, graphite gradient", kEditor,
               paintEditorBand));
  add(colourFile("Editor\\Colors.txt", 36,
                 "list background, list text, play-panel text, selected background, selected text, play-panel "
                 "highlight, status shadow, status text, playlist rows, inactive rows, band gradient start and end",
                 kEditor, [](const Theme& t) {
                   return std::vector<Colour>{t.listBackground, t.listText, mix(t.listText, t.label, 0.3),
                                              darken(t.accentDeep, 0.25), rgb(255, 255, 255), t.accent,
                                              rgb(0, 0, 0), t.title, t.warm, mix(t.listBackground, t.label, 0.6),
                                              t.header, t.faceBottom};
                 }));
  add(button("Editor\\Selected-Tracks.bmp", 24, 22, "check list: show the selected tracks", kEditor,
             iconLook(Icon::CheckList), ed, 0, 10));
  add(button("Editor\\Collection.bmp", 24, 22, "library shelf: show the whole collection", kEditor,
             iconLook(Icon::Library), ed, 0, 10));
  add(button("Editor\\FindNext.bmp", 24, 22, "magnifier with arrow: find next match", kEditor,
             iconLook(Icon::SearchNext), ed, 0, 10));
  add(button("Editor\\FindSelection.bmp", 24, 22, "magnifier with drop-down: fields to search", kEditor,
             iconLook(Icon::SearchOptions), ed, 0, 10));
  add(button("Editor\\AddMusic.bmp", 24, 22, "note with plus: add music", kEditor, iconLook(Icon::AddNote), ed, 0, 10));
  add(button("Editor\\AddMusicMenu.bmp", 14, 22, "drop-down arrow: adding menu", kEditor,
             iconLook(Icon::ChevronDown, 4), ed, 0, 10));
  add(button("Editor\\QuickFind.bmp", 24, 22, "magnifier: quick find", kEditor, iconLook(Icon::Search), ed, 0, 10));

  // ---- Editor play control panel (in the band: y is the band's top plus the offset given).
  add(button("Editor\\PlayCntrlPrev.bmp", 18, 18, "skip back", kEditorPanel, iconLook(Icon::Previous, 4), ed, 0, 11));
  add(button("Editor\\PlayCntrlPause.bmp", 18, 18, "pause", kEditorPanel, iconLook(Icon::Pause, 4), ed, 0, 11));
  add(button("Editor\\PlayCntrlPlay.bmp", 18, 18, "play", kEditorPanel, iconLook(Icon::Play, 4), ed, 0, 11));
  add(button("Editor\\PlayCntrlSkip.bmp", 18, 18, "skip", kEditorPanel, iconLook(Icon::Next, 4), ed, 0, 11));
  add(button("Editor\\PlayCntrlRandPlay.bmp", 84, 18, "shuffle with \"RANDOM\"", kEditorPanel,
             labelLook("RANDOM", Icon::Shuffle, 9), ed, 0, 12));
  add(button("Editor\\PlayCntrlSelective.bmp", 68, 18, "filter with \"SELECT\"", kEditorPanel,
             labelLook("SELECT", Icon::Filter, 9), ed, 0, 12));
  {
    ButtonLook mute = iconLook(Icon::Speaker);
    mute.pressedIcon = Icon::SpeakerMuted;
    add(button("Editor\\Mute.bmp", 22, 20, "speaker; pressed: speaker crossed out", kEditorPanel, mute, ed, 0, 9));
  }
  add(button("Editor\\AmpButton.bmp", 24, 20, "amplifier knob: show the player", kEditorPanel, iconLook(Icon::Knob), ed, 0, 9));
  add(button("Editor\\MenuButton.bmp", 24, 20, "menu lines: options menu", kEditorPanel, iconLook(Icon::MenuLines), ed, 0, 9));
  add(button("Editor\\Playlist.bmp", 24, 20, "playlist lines: playlist menu", kEditorPanel,
             iconLook(Icon::PlaylistLines), ed, 0, 9));
  {
    ButtonLook lock = iconLook(Icon::LockOpen);
    lock.pressedIcon = Icon::LockClosed;
    add(button("Editor\\Un-Locked.bmp", 22, 20, "open padlock; pressed (locked): closed padlock", kEditorPanel, lock, ed, 0, 10));
  }
  add(on(picture("Editor\\PlayPosBack.bmp", 116, 19, "position slider groove with ticks (x 338 to 454)", kEditorPanel,
                 sliderBack(false, false), ""),
         bandGround));
  add(on(picture("Editor\\playposslider.bmp", 9, 15, "position slider knob", kEditorPanel,
                 slimKnob([](const Theme& t) { return t.accent; }, 2), ""),
         bandGround));
  add(on(picture("Editor\\volumeback.bmp", 74, 19, "volume wedge, unlit (x 495 to 569)", kEditorPanel,
                 sliderBack(true, false), ""),
         bandGround));
  add(on(picture("Editor\\volume.bmp", 74, 19, "volume wedge, lit; drawn cut to the volume", kEditorPanel,
                 sliderBack(true, true), ""),
         bandGround));
  auto panelIcon = [&](const char* name, const char* shows, Icon icon, std::function<Colour(const Theme&)> colour) {
    add(on(picture(name, 12, 12, shows, kEditorPanel + std::string(" and track list"), iconPicture(icon, colour),
                   withSuffix(name, "-mask")),
           listGround));
  };
  panelIcon("Editor\\PlayCntrlPlaying.bmp", "green play arrow: playing", Icon::Play, [](const Theme& t) { return t.success; });
  panelIcon("Editor\\PlayCntrlPaused.bmp", "amber pause bars: paused", Icon::Pause, [](const Theme& t) { return t.warm; });
  panelIcon("Editor\\PlayCntrlStopped.bmp", "grey square: stopped", Icon::Stop, [](const Theme& t) { return t.label; });
  panelIcon("Editor\\PlayCntrlRandom.bmp", "blue shuffle: random play", Icon::Shuffle, [](const Theme& t) { return t.accent; });

  // ---- Editor track list pictures, all drawn through their masks.
  auto listPicture = [&](const char* name, int w, int h, const char* shows, PaintFn paint) {
    add(on(picture(name, w, h, shows, kEditorList, std::move(paint), withSuffix(name, "-mask")), listGround));
  };
  listPicture("Editor\\NEW.bmp", 20, 10, "\"NEW\" badge", [](Canvas& c, const Theme& t) {
    c.fill(roundedRect(0, 0, 20, 10, 3), t.success);
    drawText(c, 2, 1.5, "NEW", rgb(255, 255, 255));
  });
  listPicture("Editor\\FileMissing.bmp", 14, 14, "red disc with \"!\": file missing", stateDot(rgb(226, 72, 72), Icon::Alert));
  listPicture("Editor\\FileExcluded.bmp", 14, 14, "grey disc with minus: excluded by selective play",
              stateDot(rgb(120, 128, 142), Icon::Minus));
  listPicture("Editor\\SpecialState1.bmp", 14, 14, "red highlight dot (set #1)", stateDot(rgb(239, 83, 80)));
  listPicture("Editor\\SpecialState2.bmp", 14, 14, "amber highlight dot (set #2)", stateDot(rgb(255, 167, 38)));
  listPicture("Editor\\SpecialState3.bmp", 14, 14, "green highlight dot (set #3)", stateDot(rgb(102, 187, 106)));
  listPicture("Editor\\SpecialState4.bmp", 14, 14, "blue highlight dot (set #4)", stateDot(rgb(66, 165, 245)));
  listPicture("Editor\\Preferrence.bmp", 80, 14, "five lit stars (half-star steps of 8 pixels)", stars(true, 2));
  listPicture("Editor\\PreferrenceOff.bmp", 80, 14, "five unlit stars", stars(false, 2));
  listPicture("Editor\\PrefPointer.bmp", 7, 14, "caret marking the end of the rating", [](Canvas& c, const Theme& t) {
    c.fill(polygon({{0, 0}, {7, 0}, {3.5, 5}}), t.title);
    c.fill(polygon({{0, 14}, {7, 14}, {3.5, 9}}), t.title);
  });
  listPicture("Editor\\VolBoostAuto.bmp", 48, 12, "\"AUTO\" pill: automatic boost", [](Canvas& c, const Theme& t) {
    c.fill(roundedRect(0, 0, 48, 12, 6), t.accentDeep);
    drawTextCentred(c, 24, 2.5, "AUTO", rgb(255, 255, 255));
  });
  listPicture("Editor\\VolBoostNoAuto.bmp", 9, 12, "small unlit \"A\": manual boost", [](Canvas& c, const Theme& t) {
    c.fill(roundedRect(0, 0, 9, 12, 2), mix(t.listBackground, t.label, 0.35));
    drawText(c, 2, 2.5, "A", t.listBackground);
  });
  listPicture("Editor\\VolBoostBar.bmp", 80, 12, "boost track, 0 dB mark in the middle", [](Canvas& c, const Theme& t) {
    c.fill(roundedRect(0, 4, 80, 8, 2), horizontalGradient(0, t.accentDeep, 80, t.warm));
    c.fillPixels(40, 1, 42, 11, t.title);  // where the pointer of 500 (0 dB) stands: 14 + 500 * 80 / 1000 - 13
  });
  listPicture("Editor\\VolBoostPointer.bmp", 5, 12, "boost pointer", [](Canvas& c, const Theme& t) {
    c.fill(roundedRect(0, 0, 5, 12, 2), t.title);
  });

  // ---- Editor Selective Play dialog (names chosen here; the dialog draws on a white list).
  auto dialogPicture = [&](const char* name, int w, int h, const char* shows, PaintFn paint) {
    add(on(picture(name, w, h, shows, kSelective, std::move(paint), withSuffix(name, "-mask")), dialogGround));
  };
  dialogPicture("Editor\\SelectTick.bmp", 12, 12, "ticked box (artist plays)", [](Canvas& c, const Theme&) {
    c.fill(roundedRect(0, 0, 12, 12, 2.5), rgb(28, 118, 204));
    drawIcon(c, Icon::Check, 6, 6, 11, rgb(255, 255, 255));
  });
  dialogPicture("Editor\\SelectNoTick.bmp", 12, 12, "empty box (artist left out)", [](Canvas& c, const Theme&) {
    c.fill(roundedRect(0, 0, 12, 12, 2.5), rgb(120, 128, 142));
    c.fill(roundedRect(1.2, 1.2, 10.8, 10.8, 1.5), rgb(255, 255, 255));
  });
  dialogPicture("Editor\\GenreInclude.bmp", 12, 12, "green disc with tick (\"Include Genre\")", stateDot(rgb(46, 160, 90), Icon::Check));
  dialogPicture("Editor\\GenreExclude.bmp", 12, 12, "red disc with cross (\"Exclude Genre\")", stateDot(rgb(214, 60, 60), Icon::Cross));
  dialogPicture("Editor\\GenreIndeterminate.bmp", 12, 12, "grey disc with dash (\"Indeterminate\")",
                stateDot(rgb(140, 146, 158), Icon::Minus));
  add(on(picture("Editor\\StarsEmpty.bmp", 160, 30, "five unlit stars (the rating strip)", kSelective,
                 [](Canvas& c, const Theme&) {
                   for (int i = 0; i < 5; ++i) drawIcon(c, Icon::Star, 16 + 32 * i, 15, 28, rgb(200, 204, 212));
                 },
                 ""),
         dialogFace));
  add(on(picture("Editor\\StarsFull.bmp", 160, 30, "five lit stars, drawn over the strip's lit part", kSelective,
                 [](Canvas& c, const Theme&) {
                   for (int i = 0; i < 5; ++i) drawIcon(c, Icon::Star, 16 + 32 * i, 15, 28, rgb(255, 176, 32));
                 },
                 "Editor\\StarsFull-mask.bmp"),
         dialogFace));

  // ---- Menu window: item icons with their masks, the panel arrow and the item colours.
  add(colourFile("menu\\Colors.txt", 15,
                 "item name shadow, item name, highlight bar, highlighted name shadow, highlighted name", kMenu,
                 [](const Theme& t) {
                   return std::vector<Colour>{rgb(255, 255, 255), rgb(30, 34, 44), t.accentDeep,
                                              darken(t.accentDeep, 0.6), rgb(255, 255, 255)};
                 }));
  struct MenuIcon {
    const char* name;
    const char* mask;
    Icon icon;
    Colour tile;
    const char* shows;
  };
  const MenuIcon menuIcons[] = {
      {"Menu\\smlAmp.bmp", "Menu\\smlAmpMask.bmp", Icon::Knob, rgb(28, 118, 204), "blue tile, amplifier knob"},
      {"Menu\\smlMultiplayer.bmp", "Menu\\smlMultiplayerMask.bmp", Icon::Play, rgb(16, 150, 110), "green tile, play"},
      {"Menu\\smlEq.bmp", "Menu\\smlEqMask.bmp", Icon::Sliders, rgb(120, 80, 210), "violet tile, sliders"},
      {"Menu\\smlPlugIn.bmp", "Menu\\smlPlugInMask.bmp", Icon::Plug, rgb(210, 120, 20), "amber tile, plug"},
      {"Menu\\smlSkin.bmp", "Menu\\smlSkinMask.bmp", Icon::Palette, rgb(200, 60, 130), "pink tile, palette"},
      {"Menu\\smlCredit.bmp", "Menu\\smlCreditMask.bmp", Icon::Star, rgb(220, 170, 20), "gold tile, star"},
      {"Menu\\smlMyMC.bmp", "Menu\\smlMyMCMask.bmp", Icon::Library, rgb(40, 150, 190), "teal tile, library"},
      {"Menu\\smlPowerOff.bmp", "Menu\\smlPowerOffMask.bmp", Icon::Power, rgb(200, 50, 50), "red tile, power"},
  };
  for (const MenuIcon& m : menuIcons) {
    add(on(picture(m.name, 24, 24, m.shows, kMenu, menuIcon(m.icon, m.tile), m.mask), menuGround));
  }
  add(on(picture("menu\\menu-arrow.bmp", 8, 12, "dark arrow: the item opens a panel", kMenu,
                 [](Canvas& c, const Theme&) { c.fill(polygon({{1, 1}, {7, 6}, {1, 11}}), rgb(60, 66, 80)); },
                 "menu\\menu-arrow-mask.bmp"),
         menuGround));
  add(button("Menu\\UpArrow.bmp", 12, 10, "up arrow of a panel list", kLists, flatLook(Icon::ChevronUp, 3)));
  add(button("Menu\\DownArrow.bmp", 12, 10, "down arrow of a panel list", kLists, flatLook(Icon::ChevronDown, 3)));
  t.back().ground = wellGround;
  t[t.size() - 2].ground = wellGround;

  // ---- Amp panel.
  add(backdrop(amp, kAmpSize, "amplifier front: power, mute, volume, balance, input, output list", kAmp, paintAmpBackdrop));
  add(region("menu\\MenuAmprgn.bin", kAmpSize, kAmp));
  add(colourFile("menu\\AmpColors.txt", 6, "output list text, output list highlight", kAmp,
                 [](const Theme& t) { return std::vector<Colour>{t.listText, t.listHighlight}; }));
  const double knobAngles[] = {40, 10, -10, -40};  // towards the lamps at y 139, 151, 165, 177
  const char* const selectorNames[] = {"menu\\AmpSelectorMultiplayer.bmp", "menu\\AmpSelectorAlbumplayer.bmp",
                                       "menu\\AmpSelectorRadio.bmp", "menu\\AmpSelectorAux.bmp"};
  const char* const selectorShows[] = {"knob turned to Multiplayer", "knob turned to Albumplayer", "knob turned to Radio",
                                       "knob turned to Aux"};
  for (int i = 0; i < 4; ++i) {
    add(placed(picture(selectorNames[i], 32, 32, selectorShows[i], kAmp, selectorKnob(knobAngles[i]), ""), amp, 45, 144));
  }
  add(placed(picture("menu\\LedOn.bmp", 7, 7, "lit amber lamp", kAmp, lamp(true), "menu\\LedOn-mask.bmp"), amp, 80, 139));
  add(placed(picture("menu\\LEDOff.bmp", 7, 7, "unlit lamp", kAmp, lamp(false), "menu\\LEDOff-mask.bmp"), amp, 80, 139));
  add(placed(picture("menu\\Ampvolume.bmp", 72, 15, "segmented volume bar, blue to amber", kAmp,
                     [](Canvas& c, const Theme& t) {
                       for (int i = 0; i < 12; ++i) {
                         const double x = i * 6.0;
                         c.fill(roundedRect(x, 15 - 4 - i * 0.9, x + 5, 15, 1),
                                mix(t.accent, t.warm, i / 11.0));
                       }
                     },
                     "menu\\Ampvolume-mask.bmp"),
             amp, 139, 47));
  add(on(picture("menu\\AmpSlider.bmp", 13, 16, "balance knob", kAmp,
                 slimKnob([](const Theme& t) { return lighten(t.buttonFace, 0.35); }, 3), ""),
         wellGround));
  add(button("Menu\\AmpPower.bmp", 26, 26, "power symbol on a disc; lit while the suite runs", kAmp,
             [] { ButtonLook l = iconLook(Icon::Power); l.round = true; return l; }(), amp, 33, 45));
  {
    ButtonLook mute = iconLook(Icon::Speaker);
    mute.pressedIcon = Icon::SpeakerMuted;
    add(button("Menu\\AmpVolumeMute.bmp", 22, 22, "speaker; pressed: crossed out", kAmp, mute, amp, 115, 43));
  }
  add(button("Menu\\AmpMultiplayer.bmp", 40, 12, "\"MULTI\": input to Multiplayer", kAmp, labelLook("MULTI", Icon::None, 3),
             amp, 89, 137));
  add(button("Menu\\AmpConfigure.bmp", 40, 16, "\"SETUP\": configure the output", kAmp, labelLook("SETUP", Icon::None, 4),
             amp, 292, 213));

  // ---- Multiplayer panel.
  add(backdrop(multi, kMultiSize, "position bar, title strip, details, transport, cross fade and gapless", kMulti,
               paintMultiBackdrop));
  add(region("menu\\MenuMultirgn.bin", kMultiSize, kMulti));
  add(colourFile("menu\\MultiColors.txt", 6, "text and \"Codecs\" rule, codec list highlight", kMulti,
                 [](const Theme& t) { return std::vector<Colour>{t.listText, t.listHighlight}; }));
  add(on(picture("menu\\MultiPosition.bmp", 10, 16, "position marker", kMulti,
                 slimKnob([](const Theme& t) { return t.accent; }, 3), ""),
         wellGround));
  struct Transport {
    const char* name;
    int x;
    Icon icon;
    const char* shows;
  };
  const Transport transport[] = {
      {"menu\\MultiRandom.bmp", 24, Icon::Shuffle, "shuffle: random play"}, {"menu\\MultiEject.bmp", 49, Icon::Eject, "eject: open files"},
      {"menu\\MultiEditor.bmp", 80, Icon::Library, "library: My Music Collection"},
      {"menu\\Multiprev.bmp", 104, Icon::Previous, "skip back"}, {"menu\\Multipause.bmp", 128, Icon::Pause, "pause"},
      {"menu\\Multiplay.bmp", 152, Icon::Play, "play"},          {"menu\\Multiskip.bmp", 176, Icon::Next, "skip"},
  };
  for (const Transport& b : transport) {
    add(button(b.name, 22, 20, b.shows, kMulti, iconLook(b.icon, 5), multi, b.x, 90));
  }
  add(button("menu\\MultiCheckBox.bmp", 14, 14, "switch box; pressed: ticked (cross fade on)", kMulti,
             switchLook(Icon::Check), multi, 52, 122));
  add(button("menu\\MultiGapless.bmp", 14, 14, "switch box; pressed: ticked (gapless on)", kMulti, switchLook(Icon::Check),
             multi, 42, 200));

  // ---- Graphic equalizer.
  add(backdrop(eq, kEqSize, "curve area, ten band and one pre-amplification slider tracks, presets", kEq, paintEqBackdrop));
  add(region("menu\\Eqrgn.bin", kEqSize, kEq));
  add(colourFile("menu\\EqColors.txt", 3, "response curve", kEq, [](const Theme& t) { return std::vector<Colour>{t.accent}; }));
  add(on(picture("Menu\\Eq10BandSlider.bmp", 14, 8, "grey knob: value 0", kEq,
                 slimKnob([](const Theme& t) { return lighten(t.buttonFace, 0.35); }, 2), ""),
         wellGround));
  add(on(picture("Menu\\Eq10BandSlider-AboveZero.bmp", 14, 8, "blue knob: value above 0", kEq,
                 slimKnob([](const Theme& t) { return t.accent; }, 2), ""),
         wellGround));
  add(on(picture("Menu\\Eq10BandSlider-BelowZero.bmp", 14, 8, "amber knob: value below 0", kEq,
                 slimKnob([](const Theme& t) { return t.warm; }, 2), ""),
         wellGround));
  add(button("Menu\\EqOn.bmp", 40, 18, "\"ON\"; pressed (on): lit", kEq, labelLook("ON", Icon::Power, 9), eq, 31, 44));
  add(button("Menu\\EqSave.bmp", 40, 14, "\"SAVE\"", kEq, labelLook("SAVE", Icon::None, 4), eq, 33, 96));
  add(button("Menu\\EqLoad.bmp", 40, 14, "\"LOAD\"", kEq, labelLook("LOAD", Icon::None, 4), eq, 33, 112));
  add(button("Menu\\EqReset.bmp", 40, 14, "\"RESET\"", kEq, labelLook("RESET", Icon::None, 4), eq, 33, 128));

  // ---- Plug-ins and skins panels; their lists share the check box pictures.
  add(backdrop(plug, kPlugInsSize, "visual output list, DSP area, buttons", kPlugIns, paintPlugInsBackdrop));
  add(region("menu\\MenuPlugInrgn.bin", kPlugInsSize, kPlugIns));
  add(colourFile("menu\\PlugInColors.txt", 6, "list text, list highlight", kPlugIns,
                 [](const Theme& t) { return std::vector<Colour>{t.listText, t.listHighlight}; }));
  add(on(picture("Menu\\ListChecked.bmp", 12, 12, "ticked box", std::string(kPlugIns) + ", " + kSkins,
                 checkBox(true, wellGround), ""),
         wellGround));
  add(on(picture("Menu\\ListNoCheck.bmp", 12, 12, "empty box", std::string(kPlugIns) + ", " + kSkins,
                 checkBox(false, wellGround), ""),
         wellGround));
  add(button("Menu\\PlugInVisHideAll.bmp", 44, 18, "crossed-out eye: hide all", kPlugIns, iconLook(Icon::EyeHidden), plug, 94, 180));
  add(button("Menu\\PlugInVisConfig.bmp", 44, 18, "sliders: configure visual output", kPlugIns, iconLook(Icon::Sliders), plug,
             147, 180));
  add(button("Menu\\PlugInDSPConfig.bmp", 44, 18, "sliders: configure DSP", kPlugIns, iconLook(Icon::Sliders), plug, 326, 180));
  add(backdrop(skins, kSkinsSize, "skin list, automatic change options", kSkins, paintSkinsBackdrop));
  add(region("menu\\MenuSkinrgn.bin", kSkinsSize, kSkins));
  add(colourFile("menu\\SkinColors.txt", 6, "list text, list highlight", kSkins,
                 [](const Theme& t) { return std::vector<Colour>{t.listText, t.listHighlight}; }));
  add(button("Menu\\SkinSwitchTo.bmp", 96, 20, "tick with \"SWITCH TO\"", kSkins, labelLook("SWITCH TO", Icon::Check, 10), skins,
             25, 181));

  // ---- Playlist window.
  add(backdrop(pl, kPlaylistSize, "playlist body, list well, move rail", kPlaylist, paintPlaylistBackdrop));
  add(region("Playlist\\rgn.bin", kPlaylistSize, kPlaylist));
  add(colourFile("Playlist\\Colors.txt", 12, "list text and total, list highlight, playlist name, name shadow", kPlaylist,
                 [](const Theme& t) {
                   return std::vector<Colour>{t.listText, t.listHighlight, t.title, darken(t.faceTop, 0.5)};
                 }));
  add(button("Playlist\\Close.bmp", 18, 18, "cross: close", kPlaylist, flatLook(Icon::Cross), pl, 382, 10));
  add(button("Playlist\\AddTracks.bmp", 52, 18, "plus with \"ADD\"", kPlaylist, labelLook("ADD", Icon::Plus, 9), pl, 312, 13));
  add(button("Playlist\\MoveUp.bmp", 18, 16, "up arrow: move up", kPlaylist, flatLook(Icon::ChevronUp), pl, 384, 32));
  add(button("Playlist\\MoveDown.bmp", 18, 16, "down arrow: move down", kPlaylist, flatLook(Icon::ChevronDown), pl, 384, 50));
  const std::pair<const char*, const char*> bottom[] = {{"Playlist\\Save.bmp", "SAVE"}, {"Playlist\\Load.bmp", "LOAD"},
                                                        {"Playlist\\New.bmp", "NEW"},   {"Playlist\\Enque.bmp", "ENQUEUE"},
                                                        {"Playlist\\Play.bmp", "PLAY"}};
  for (int i = 0; i < 5; ++i) {
    add(button(bottom[i].first, 58, 22, std::string("\"") + bottom[i].second + "\"", kPlaylist,
               labelLook(bottom[i].second, Icon::None, 6), pl, 25 + 62 * i, 300));
  }
  add(button("Playlist\\UpArrow.bmp", 12, 12, "up arrow of the list", kPlaylist, flatLook(Icon::ChevronUp, 3)));
  add(button("Playlist\\DownArrow.bmp", 12, 12, "down arrow of the list", kPlaylist, flatLook(Icon::ChevronDown, 3)));
  t.back().ground = wellGround;
  t[t.size() - 2].ground = wellGround;

  // ---- Histview window.
  add(backdrop(hv, kHistviewSize, "list body with scroll column", kHistview, paintHistviewBackdrop));
  add(region("PreviouslyPlayed\\rgn.bin", kHistviewSize, kHistview));
  add(colourFile("PreviouslyPlayed\\Colors.txt", 6, "text, highlight", kHistview,
                 [](const Theme& t) { return std::vector<Colour>{t.listText, t.listHighlight}; }));
  add(button("PreviouslyPlayed\\Close.bmp", 18, 18, "cross: close", kHistview, flatLook(Icon::Cross), hv, 251, 9));
  add(button("PreviouslyPlayed\\UpArrow.bmp", 10, 12, "up arrow: scroll up", kHistview, flatLook(Icon::ChevronUp, 3), hv, 237, 49));
  add(button("PreviouslyPlayed\\DownArrow.bmp", 10, 12, "down arrow: scroll down", kHistview, flatLook(Icon::ChevronDown, 3), hv,
             237, 284));
  add(button("PreviouslyPlayed\\PrevMostArrow.bmp", 18, 18, "circling arrows: next list", kHistview, flatLook(Icon::Cycle), hv,
             189, 13));
  add(placed(picture("PreviouslyPlayed\\histview.bmp", 86, 18, "\"PREVIOUSLY\" / \"PLAYED\"", kHistview,
                     listTitle("PREVIOUSLY", "PLAYED"), ""),
             hv, 100, 13));
  add(placed(picture("PreviouslyPlayed\\mostplayed.bmp", 86, 18, "\"MOST\" / \"PLAYED\"", kHistview, listTitle("MOST", "PLAYED"), ""),
             hv, 100, 13));
  add(placed(picture("PreviouslyPlayed\\newest.bmp", 86, 18, "\"NEWEST\" / \"ADDED\"", kHistview, listTitle("NEWEST", "ADDED"), ""),
             hv, 100, 13));
  return t;
}

bool equalNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// What lies under each pixel of a picture: its backdrop at its place, or the colour it is drawn on.
struct Ground {
  const Canvas* parent = nullptr;
  int x = 0, y = 0;
  Colour colour;
  Colour at(int px, int py) const {
    if (!parent) return colour;
    const int gx = std::clamp(x + px, 0, parent->width() - 1), gy = std::clamp(y + py, 0, parent->height() - 1);
    return parent->colour(gx, gy);
  }
};

// The image as the mask composition expects it: black where the backdrop shows; the mask white
// there and black under the image. Edge pixels are blended with the ground, since a mask is all or nothing.
void encodeMasked(const Canvas& c, const Ground& ground, std::vector<std::uint8_t>& image, std::vector<std::uint8_t>& mask) {
  const int w = c.width(), h = c.height();
  std::vector<std::uint8_t> rgbImage(std::size_t(w) * h * 3), rgbMask(std::size_t(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = (std::size_t(y) * w + x) * 3;
      const double a = c.alpha(x, y);
      if (a < 0.5) {
        rgbMask[i] = rgbMask[i + 1] = rgbMask[i + 2] = 255;
        continue;
      }
      const Colour k = mix(ground.at(x, y), c.colour(x, y), a);
      rgbImage[i] = std::uint8_t(std::clamp(int(std::lround(k.r)), 0, 255));
      rgbImage[i + 1] = std::uint8_t(std::clamp(int(std::lround(k.g)), 0, 255));
      rgbImage[i + 2] = std::uint8_t(std::clamp(int(std::lround(k.b)), 0, 255));
    }
  }
  image = encodeBmp(rgbImage, w, h);
  mask = encodeBmp(rgbMask, w, h);
}

std::vector<std::uint8_t> encodeOver(const Canvas& c, const Ground& ground) {
  Canvas under(c.width(), c.height());
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) under.blend(x, y, ground.at(x, y), 1.0);
  }
  under.draw(c, 0, 0);
  return encodeBmp(under.rgbOver(rgb(0, 0, 0)), c.width(), c.height());
}

}  // namespace

std::string withSuffix(const std::string& name, const std::string& suffix) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('\\');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

std::vector<std::string> buttonFileNames(const std::string& name) {
  std::vector<std::string> names;
  for (const char* state : {"", "-m", "-d"}) {
    const std::string image = withSuffix(name, state);
    names.push_back(image);
    names.push_back(withSuffix(image, "-mask"));
  }
  return names;
}

const std::vector<CatalogueEntry>& catalogue() {
  static const std::vector<CatalogueEntry> entries = buildCatalogue();
  return entries;
}

bool sameSkinName(const std::string& a, const std::string& b) { return equalNoCase(a, b); }

const CatalogueEntry* findEntry(const std::string& name) {
  for (const CatalogueEntry& e : catalogue()) {
    if (equalNoCase(e.name, name)) return &e;
  }
  return nullptr;
}

std::vector<GeneratedFile> generateSkin(const Theme& theme) {
  std::map<std::string, Canvas> backdrops;
  std::vector<GeneratedFile> out;
  for (const CatalogueEntry& e : catalogue()) {
    if (e.kind != FileKind::Backdrop) continue;
    Canvas c(e.width, e.height);
    e.paint(c, theme);
    backdrops.emplace(e.name, c);
  }
  auto groundOf = [&](const CatalogueEntry& e) {
    Ground g;
    g.colour = e.ground ? e.ground(theme) : theme.faceTop;
    if (auto it = backdrops.find(e.parent); it != backdrops.end()) {
      g.parent = &it->second;
      g.x = e.x;
      g.y = e.y;
    }
    return g;
  };
  for (const CatalogueEntry& e : catalogue()) {
    switch (e.kind) {
      case FileKind::Marker: {
        const std::string text = "Orvane skin \"" + theme.name + "\"\r\n";
        out.push_back({e.name, std::vector<std::uint8_t>(text.begin(), text.end())});
        break;
      }
      case FileKind::Backdrop:
        out.push_back({e.name, encodeJpeg(backdrops.at(e.name).rgbOver(theme.outside), e.width, e.height, kJpegQuality)});
        break;
      case FileKind::Region:
        out.push_back({e.name, encodeRegion(roundedOutline(e.width, e.height, e.radius))});
        break;
      case FileKind::Colours: {
        const std::string text = encodeColours(e.colours(theme));
        out.push_back({e.name, std::vector<std::uint8_t>(text.begin(), text.end())});
        break;
      }
      case FileKind::Button: {
        const Ground g = groundOf(e);
        const ButtonState states[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
        const char* const suffixes[] = {"", "-m", "-d"};
        for (int s = 0; s < 3; ++s) {
          Canvas c(e.width, e.height);
          paintButton(c, theme, e.look, states[s]);
          GeneratedFile image{withSuffix(e.name, suffixes[s]), {}};
          GeneratedFile mask{withSuffix(image.name, "-mask"), {}};
          encodeMasked(c, g, image.bytes, mask.bytes);
          out.push_back(std::move(image));
          out.push_back(std::move(mask));
        }
        break;
      }
      case FileKind::Picture: {
        Canvas c(e.width, e.height);
        e.paint(c, theme);
        const Ground g = groundOf(e);
        if (e.mask.empty()) {
          out.push_back({e.name, encodeOver(c, g)});
        } else {
          GeneratedFile image{e.name, {}};
          GeneratedFile mask{e.mask, {}};
          encodeMasked(c, g, image.bytes, mask.bytes);
          out.push_back(std::move(image));
          out.push_back(std::move(mask));
        }
        break;
      }
    }
  }
  return out;
}

}  // namespace orvane::skingen
