#include "Preview.h"

#include "Projection.h"
#include "content/AreaCatalogue.h"

#include <cairo.h>
#include <stdexcept>

namespace bake {

namespace {

/// A cairo image whose user space is world units, y up, one world unit per `pixelsPerUnit`.
class Canvas {
  public:
    Canvas(Box world, double pixelsPerUnit)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                              static_cast<int>(world.width() * pixelsPerUnit),
                                              static_cast<int>(world.height() * pixelsPerUnit))),
          cr_(cairo_create(surface_)) {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
        // Without antialiasing the seams between a mesh's triangles stay invisible, as on a GPU.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_scale(cr_, pixelsPerUnit, -pixelsPerUnit);
        cairo_translate(cr_, -world.minX, -world.maxY);
    }
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Draws a picture with its pivot at `at` (world units) and the given scale.
    void draw(const engine::VectorPictureData& picture, Point at, double scale, double alpha = 1) {
        const auto& v = picture.mesh.vertices;
        const auto& idx = picture.mesh.indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const render::Vertex& a = v[idx[i]];
            const render::Vertex& b = v[idx[i + 1]];
            const render::Vertex& c = v[idx[i + 2]];
            cairo_move_to(cr_, at.x + a.x * scale, at.y + a.y * scale);
            cairo_line_to(cr_, at.x + b.x * scale, at.y + b.y * scale);
            cairo_line_to(cr_, at.x + c.x * scale, at.y + c.y * scale);
            cairo_close_path(cr_);
            cairo_set_source_rgba(cr_, a.r / 255.0, a.g / 255.0, a.b / 255.0, a.a / 255.0 * alpha);
            cairo_fill(cr_);
        }
    }

    void dot(Point at, double radius) {
        cairo_arc(cr_, at.x, at.y, radius, 0, 6.2832);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_fill(cr_);
    }

    void save(const std::filesystem::path& file) {
        if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

Box worldBoxOf(const engine::VectorPictureData& picture) {
    Box box;
    box.add(pictureToWorld({picture.minX, picture.minY}));
    box.add(pictureToWorld({picture.maxX, picture.maxY}));
    return box;
}

/// A mode's pieces at their targets over the faded map, each target marked.
void drawPieces(const Box& world, double pixelsPerUnit, const BakedPictures& pictures,
                const TargetFit& fit, int mode, const std::filesystem::path& file) {
    Canvas canvas(world, pixelsPerUnit);
    canvas.draw(pictures.map, kMapOrigin, kMapScale, 0.35);
    const auto target = [&](int i) {
        const content::AreaKey base = content::baseArea(mode, i);
        return fit
            .points[static_cast<std::size_t>(base.mode)][static_cast<std::size_t>(base.index)];
    };
    for (int i = 0; i < content::areaCount(mode); ++i) {
        canvas.draw(pictures.areas[static_cast<std::size_t>(mode)][static_cast<std::size_t>(i)],
                    target(i), kMapScale, 0.8);
    }
    for (int i = 0; i < content::areaCount(mode); ++i) {
        canvas.dot(target(i), 1.5 * 1.4 / pixelsPerUnit);
    }
    canvas.save(file);
}

} // namespace

void renderPreviews(const std::filesystem::path& folder, const BakedPictures& pictures,
                    const TargetFit& fit) {
    std::filesystem::create_directories(folder);
    const Box whole = worldBoxOf(pictures.map);
    {
        Canvas canvas(whole, 1.5);
        canvas.draw(pictures.map, kMapOrigin, kMapScale);
        canvas.save(folder / "map_zoom50.png");
    }
    {
        // Zoom 400 shows a 1/8 slice: here western Europe, one world unit of that zoom a pixel.
        const double zoom = 400;
        const Box crop{480, 250, 630, 340};
        Canvas canvas(crop, zoom / kMapScale);
        canvas.draw(pictures.map, kMapOrigin, kMapScale);
        canvas.save(folder / "map_zoom400.png");
    }
    {
        Canvas canvas(worldBoxOf(pictures.hint), 1.5);
        canvas.draw(pictures.hint, kMapOrigin, kMapScale);
        canvas.save(folder / "hint_world.png");
    }
    // The sheets show the frame in which every target lies, with a margin, and the crowded
    // parts at zoom 200.
    const Box sheet{80, -130, 1120, 480};
    const std::pair<const char*, Box> kCrowded[] = {
        {"europe", {500, 220, 680, 330}},
        {"asia", {790, 60, 990, 260}},
        {"americas", {180, 130, 360, 300}},
    };
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const std::string name = "pieces_mode" + std::to_string(mode);
        drawPieces(sheet, 1.4, pictures, fit, mode, folder / (name + ".png"));
        for (const auto& [part, box] : kCrowded) {
            drawPieces(box, 200 / kMapScale, pictures, fit, mode,
                       folder / (name + "_" + part + ".png"));
        }
    }
}

} // namespace bake
