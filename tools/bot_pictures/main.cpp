// Draws the pictures of the app's own bots, one PNG per stem the bot chooser
// names: robots for the ordinary bots, faces for the people and Conquián bots.
// The files are kept in res/; run this again only to change how they look.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The drawing functions place everything by fixed coordinates for a 128 by 128 picture. Another
// SIZE would only crop the figures or leave empty space round them, not scale them.
constexpr int SIZE = 128;
constexpr double PI = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

// Takes hue in degrees, not negative, with saturation and value from 0 to 1. The hue is cut to one
// turn and split into a sector i from 0 to 5 and a fraction f within it. For hsv(40, 0.55, 0.85),
// i is 0 and f is 0.67, so the result is about (0.85, 0.69, 0.38).
Rgb hsv(double h, double s, double v) {
    h = std::fmod(h, 360.0) / 60.0;
    const int i = static_cast<int>(h);
    const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void set(cairo_t* cr, Rgb c, double a = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Only adds the outline to the path; the caller fills or strokes it. Cairo joins the four corner
// arcs with straight edges, and the new sub-path keeps a line from being drawn to the first arc
// from wherever the path stood. The radius must not exceed half the shorter side.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void background(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, SIZE);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, SIZE, SIZE);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this gives up only the one made here.
    cairo_pattern_destroy(g);
}

// Hue moves 40 degrees per number and the shapes repeat every three, so 0 to 8 all differ, while 9
// would come out the same as 0.
void robot(cairo_t* cr, int n) {
    const double hue = n * 40.0;
    background(cr, hsv(hue + 180, 0.35, 0.95), hsv(hue + 180, 0.55, 0.65));
    const Rgb body = hsv(hue, 0.55, 0.85), dark = hsv(hue, 0.6, 0.45);
    // Antenna.
    set(cr, dark);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 64, 30);
    cairo_line_to(cr, 64, 14);
    cairo_stroke(cr);
    set(cr, hsv(hue + 120, 0.8, 1.0));
    cairo_arc(cr, 64, 12, 6, 0, 2 * PI);
    cairo_fill(cr);
    // Shoulders and head.
    set(cr, dark);
    // Runs down to y 140, past the picture's edge, so the lower corners are cut off.
    roundedRect(cr, 22, 100, 84, 40, 14);
    cairo_fill(cr);
    set(cr, body);
    roundedRect(cr, 26, 28, 76, 66, 16 + (n % 3) * 4);
    // Keeps the path, so the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    set(cr, dark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Ears.
    roundedRect(cr, 16, 50, 10, 22, 4);
    roundedRect(cr, 102, 50, 10, 22, 4);
    cairo_fill(cr);
    // Eyes: round, square or visor by number.
    const Rgb eye = hsv(hue + 150, 0.9, 1.0);
    set(cr, {0.12, 0.14, 0.18});
    // Numbers 2, 5 and 8 get the visor; 0, 3 and 6 round eyes; 1, 4 and 7 square ones.
    if (n % 3 == 2) {
        roundedRect(cr, 36, 44, 56, 20, 10);
        cairo_fill(cr);
        set(cr, eye);
        roundedRect(cr, 42, 50, 44, 8, 4);
        cairo_fill(cr);
    } else {
        for (double x : {48.0, 80.0}) {
            if (n % 3 == 0)
                cairo_arc(cr, x, 54, 10, 0, 2 * PI);
            else
                roundedRect(cr, x - 10, 44, 20, 20, 4);
            cairo_fill(cr);
        }
        set(cr, eye);
        for (double x : {48.0, 80.0}) {
            cairo_arc(cr, x, 54, 4.5, 0, 2 * PI);
            cairo_fill(cr);
        }
    }
    // Mouth grille.
    set(cr, dark);
    roundedRect(cr, 44, 72, 40, 12, 4);
    cairo_fill(cr);
    set(cr, body);
    cairo_set_line_width(cr, 2);
    // Four bars at x 52, 60, 68 and 76, leaving out the grille's own edges at 44 and 84.
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, 44 + i * 8, 72);
        cairo_line_to(cr, 44 + i * 8, 84);
    }
    cairo_stroke(cr);
}

void person(cairo_t* cr, int n, bool hat) {
    static const Rgb skins[] = {
        {0.98, 0.85, 0.72}, {0.90, 0.72, 0.56}, {0.76, 0.56, 0.40}, {0.58, 0.40, 0.28}, {0.42, 0.29, 0.20}};
    static const Rgb hairs[] = {
        {0.15, 0.10, 0.07}, {0.45, 0.28, 0.12}, {0.85, 0.68, 0.35}, {0.55, 0.20, 0.08}, {0.25, 0.25, 0.28}};
    const double hue = n * 47.0 + (hat ? 20 : 0);
    background(cr, hsv(hue, 0.30, 0.97), hsv(hue, 0.50, 0.72));
    // Steps of 3 and 7 visit all five entries before repeating: skins go 0, 3, 1, 4, 2 and hairs
    // 1, 3, 0, 2, 4. Numbers five apart share both, and differ by background and hair length.
    const Rgb skin = skins[(n * 3) % 5], hair = hairs[(n * 7 + 1) % 5];
    const bool longHair = n % 2 == 1;
    // Long hair behind the head.
    if (longHair) {
        set(cr, hair);
        roundedRect(cr, 32, 36, 64, 72, 26);
        cairo_fill(cr);
    }
    // Shoulders in a shirt of their own colour.
    set(cr, hsv(hue + 160, 0.6, 0.7));
    // The centre lies below the picture, so only the top of the circle shows, from y 90 down.
    cairo_arc(cr, 64, 140, 50, PI, 2 * PI);
    cairo_fill(cr);
    set(cr, skin);
    roundedRect(cr, 56, 78, 16, 18, 6);
    cairo_fill(cr);
    // Head.
    cairo_save(cr);
    cairo_translate(cr, 64, 58);
    // Points are transformed as they join the path, so the ellipse stays after the restore: 25 by
    // 28, from y 30 to 86.
    cairo_scale(cr, 1.0, 1.12);
    cairo_arc(cr, 0, 0, 25, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);
    // Hair on top.
    set(cr, hair);
    cairo_save(cr);
    cairo_translate(cr, 64, 52);
    cairo_scale(cr, 1.0, 0.9);
    cairo_arc(cr, 0, 0, 27, PI * 1.02, PI * 1.98 + (n % 4) * 0.05);
    cairo_restore(cr);
    cairo_fill(cr);
    if (hat) {
        // A wide-brimmed hat.
        set(cr, hsv(30 + n * 12, 0.55, 0.55));
        cairo_save(cr);
        cairo_translate(cr, 64, 38);
        cairo_scale(cr, 1.0, 0.28);
        cairo_arc(cr, 0, 0, 46, 0, 2 * PI);
        cairo_restore(cr);
        cairo_fill(cr);
        roundedRect(cr, 46, 14, 36, 26, 10);
        cairo_fill(cr);
        set(cr, hsv(n * 40, 0.8, 0.8));
        cairo_rectangle(cr, 46, 30, 36, 5);
        cairo_fill(cr);
    }
    // Eyes and smile.
    set(cr, {0.12, 0.10, 0.10});
    for (double x : {55.0, 73.0}) {
        cairo_arc(cr, x, 60, 3, 0, 2 * PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, these angles pass through the bottom of the circle, which makes a
    // smile.
    cairo_arc(cr, 64, 68, 9, PI * 0.2, PI * 0.8);
    cairo_stroke(cr);
}

// Kind 0 is a robot, 1 a person, 2 a person with a hat. File numbers start at 3, so n 0 of avBot
// becomes avBot3.png. A cairo surface that could not be created reports its error when written, so
// the one check covers that too.
bool write(const std::string& dir, const std::string& stem, int n, int kind) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
    cairo_t* cr = cairo_create(s);
    if (kind == 0)
        robot(cr, n);
    else
        person(cr, n, kind == 2);
    cairo_destroy(cr);
    const std::string path = dir + "/" + stem + std::to_string(n + 3) + ".png";
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "bot_pictures: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "res";
    bool ok = true;
    // As many of each as the bot chooser has names: 9 ordinary, 26 people, 9 Conquián bots.
    for (int n = 0; n < 9; ++n) ok = write(dir, "avBot", n, 0) && ok;
    // The call stands before "&& ok" so that one failed picture does not stop the rest from being
    // written.
    for (int n = 0; n < 26; ++n) ok = write(dir, "People-avBot", n, 1) && ok;
    for (int n = 0; n < 9; ++n) ok = write(dir, "Conquian-avBot", n, 2) && ok;
    return ok ? 0 : 1;
}
