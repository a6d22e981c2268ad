// The floor of the start-up benchmark: the least an FLTK program does to put a
// window of the drill's size on screen. It opens the display and shows one
// double-buffered window of 411 x 159 pixels in the drill's window colour, with
// nothing in it: no controls, no text, so no font is ever opened.
//
// With --text it also shows one line of text in FLTK's default font, the least a
// window with any text costs (the font library's configuration, one font opened
// and drawn): not the floor, but a reading of how much of the program's cost
// above the floor is the price of drawing text at all.
//
// It ends at its first frame: bench/startup's observer, once it has seen that
// frame on screen, ends it (as it ends the program), so both are timed and
// measured to the same point.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>

#include <cstring>

int main(int argc, char** argv) {
  Fl_Double_Window window(411, 159, "Bare window");
  window.color(fl_rgb_color(248, 248, 248));
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* text = new Fl_Box(141, 86, 130, 16, "Nihongo Translation");
    text->box(FL_NO_BOX);
  }
  window.end();
  window.show();
  return Fl::run();
}
