/*
 * Turns picture jobs into cairo image surfaces, drawing each job's patterns into the cells of one
 * grid. RenderPicture checks the job, sizes the surface with GridColumns, then calls Draw once per
 * cell with the context translated and clipped to that cell. RenderAll hands out job indices
 * through an atomic counter shared by its threads and rethrows the first recorded error after
 * every thread has joined.
 */
#include "tools/artbuild/PictureRenderer.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

TSurfacePtr MakeSurface(int width, int height)
{
    TSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // A failed create returns an error surface rather than null, so its status is checked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                                 " surface");
    }
    return surface;
}

int GridColumns(int patterns, int patternWidth)
{
    // Tries column counts from the highest down and takes the first divisor that fits. For 12
    // patterns 500 wide, 12 columns (6000 px) is too wide, 11 to 7 do not divide 12, and 6 gives
    // 3000 px by 2 rows.
    for (int columns = patterns; columns > 1; --columns) {
        if (patterns % columns == 0 && columns * patternWidth <= kMaxPictureSide) {
            return columns;
        }
    }
    return 1;
}

TRenderedPicture RenderPicture(const TPictureJob& job)
{
    if (job.Name.empty() || job.PatternWidth <= 0 || job.PatternHeight <= 0 || job.Patterns <= 0 ||
        !job.Draw) {
        throw std::runtime_error("picture \"" + job.Name + "\" has no size, patterns or drawing");
    }
    TRenderedPicture picture;
    picture.Name = job.Name;
    picture.PatternWidth = job.PatternWidth;
    picture.PatternHeight = job.PatternHeight;
    picture.Patterns = job.Patterns;
    picture.Columns = GridColumns(job.Patterns, job.PatternWidth);
    int rows = job.Patterns / picture.Columns;
    picture.Surface = MakeSurface(picture.Columns * job.PatternWidth, rows * job.PatternHeight);

    cairo_t* cr = cairo_create(picture.Surface.get());
    for (int pattern = 0; pattern < job.Patterns; ++pattern) {
        cairo_save(cr);
        cairo_translate(cr, (pattern % picture.Columns) * job.PatternWidth,
                        (pattern / picture.Columns) * job.PatternHeight);
        cairo_rectangle(cr, 0, 0, job.PatternWidth, job.PatternHeight);
        cairo_clip(cr);
        cairo_new_path(cr);
        job.Draw(cr, pattern);
        cairo_restore(cr);
    }
    // Cairo errors stick to the context, so one check after all patterns catches a failure in any
    // Draw call.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing \"" + job.Name + "\" failed: " + cairo_status_to_string(status));
    }
    cairo_surface_flush(picture.Surface.get());
    return picture;
}

std::vector<TRenderedPicture> RenderAll(const std::vector<TPictureJob>& jobs, int threads)
{
    std::vector<TRenderedPicture> pictures(jobs.size());
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string firstError;

    auto worker = [&] {
        // Each fetch of next yields a distinct index, so each slot is written by one thread only.
        // A failing job leaves its slot empty while the other jobs keep running.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                pictures[index] = RenderPicture(jobs[index]);
            } catch (const std::exception& error) {
                std::lock_guard<std::mutex> guard(errorLock);
                // The message kept is the first recorded under the lock, which is first in time,
                // not in job order.
                if (firstError.empty()) {
                    firstError = jobs[index].Name + ": " + error.what();
                }
            }
        }
    };
    std::vector<std::thread> pool;
    // The calling thread works too, so a threads value of 1 or less renders everything here
    // without starting a thread.
    for (int i = 1; i < threads; ++i) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& thread : pool) {
        thread.join();
    }
    if (!firstError.empty()) {
        throw std::runtime_error(firstError);
    }
    return pictures;
}
