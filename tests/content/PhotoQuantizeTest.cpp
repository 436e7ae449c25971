// The photo path of the quantiser: soft edges kept as one step rather than stripes,
// one-pixel strips cleaned up, the same result on any number of threads, and cancelling.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "bench/PhotoSource.h"
#include "content/Kuwahara.h"
#include "content/NarrowStrips.h"
#include "content/Quantize.h"
#include "tests/content/ContentFixtures.h"

namespace {

using namespace content::testing;

std::uint8_t Channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// 120 x 60: a dark blue left half and a light orange right half, the edge between them a
// ramp `ramp` pixels wide (as a lens draws it), with grain of +-grain on every pixel. The
// red channel alternates by one level in a checkerboard, so that no exact colour fills an
// area and this is no flat art.
eng::Image SoftEdge(double ramp, int grain) {
    return Draw(120, 60, [=](double x, double y) {
        const double t = std::clamp((x - 60) / ramp + 0.5, 0.0, 1.0);
        const auto seed = static_cast<std::uint32_t>(y * 977 + x * 131);
        const double g =
            grain == 0 ? 0
                       : static_cast<int>(nb::bench::photo::Hash(seed) % (2 * grain + 1)) - grain;
        return eng::Color32{Channel(30 + 200 * t + g + (static_cast<int>(x + y) & 1)),
                            Channel(50 + 120 * t + g), Channel(120 - 60 * t + g), 255};
    });
}

TEST(PhotoQuantize, ASoftEdgeBecomesOneStepNotStripes) {
    // Asked for more colours than the picture has, the ramp's in-between colours could get
    // clusters of their own; every row must still cross the edge in a single step.
    for (const double ramp : {3.0, 6.0}) {
        SCOPED_TRACE(ramp);
        const content::QuantizeResult q = content::Quantize(SoftEdge(ramp, 0), 8);
        ASSERT_FALSE(q.flat);
        for (int y = 0; y < q.indexed.height; ++y) {
            int changes = 0;
            for (int x = 1; x < q.indexed.width; ++x)
                changes += q.indexed.At(x, y) != q.indexed.At(x - 1, y);
            ASSERT_EQ(changes, 1) << "row " << y;
        }
    }
}

TEST(PhotoQuantize, KuwaharaTurnsARampIntoAStep) {
    const eng::Image image = SoftEdge(4.0, 0);
    const content::Lab left = content::ToOkLab(image.At(0, 0)),
                       right = content::ToOkLab(image.At(119, 0));
    const content::LabImage smooth = content::KuwaharaFilter(image, 3, 2, 2);
    for (int x = 0; x < smooth.width; ++x) {
        const content::Lab c =
            content::Unpack(smooth.pixels[static_cast<size_t>(30 * smooth.width + x)]);
        const float nearest =
            std::min(content::DistanceSquared(c, left), content::DistanceSquared(c, right));
        // Within a tenth of the two sides' distance (the ramp's ends lean a little).
        ASSERT_LT(std::sqrt(nearest), 0.1f * std::sqrt(content::DistanceSquared(left, right))) << x;
    }
}

content::IndexedImage Rows(const std::vector<std::string>& rows) {
    // Digits are palette indices into grey levels 0, 60, 120, ...; '.' is transparent.
    content::IndexedImage img;
    img.width = static_cast<int>(rows[0].size());
    img.height = static_cast<int>(rows.size());
    for (int c = 0; c < 5; ++c) {
        const auto v = static_cast<std::uint8_t>(c * 60);
        img.palette.push_back({v, v, v, 255});
    }
    for (const std::string& r : rows)
        for (const char ch : r)
            img.index.push_back(ch == '.' ? content::kTransparent
                                          : static_cast<std::int16_t>(ch - '0'));
    return img;
}

std::vector<std::string> Text(const content::IndexedImage& img) {
    std::vector<std::string> rows;
    for (int y = 0; y < img.height; ++y) {
        std::string r;
        for (int x = 0; x < img.width; ++x)
            r += img.At(x, y) < 0 ? '.' : static_cast<char>('0' + img.At(x, y));
        rows.push_back(r);
    }
    return rows;
}

TEST(NarrowStrips, OnePixelStripsTakeTheNearerNeighbourAndWiderOnesStay) {
    const struct {
        const char* name;
        std::vector<std::string> before, after;
    } cases[] = {
        // A line between 0 and 4 of colour 3 joins 4, its nearer neighbour.
        {"line", {"00344", "00344", "00344"}, {"00444", "00444", "00444"}},
        // A spike one pixel wide goes; the block it grows from stays.
        {"spike", {"00000", "00100", "01110", "01110"}, {"00000", "00000", "01110", "01110"}},
        // Two pixels wide join their nearer side together; three pixels wide stay.
        {"band", {"003344", "003344"}, {"004444", "004444"}},
        {"wide band", {"0033344", "0033344"}, {"0033344", "0033344"}},
        // A soft edge's in-between colours join a side (in OKLab, grey 60 is nearer to 120
        // than to black).
        {"ramp", {"0001234444"}, {"0004444444"}},
        // Transparency counts as different but is never taken.
        {"edge", {"..3..", "..3..", "..3.."}, {"..3..", "..3..", "..3.."}},
        {"after clear", {".3400", ".3400"}, {".4400", ".4400"}},
        {"before clear", {"0003.", "0003."}, {"0000.", "0000."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content::IndexedImage img = Rows(c.before);
        content::CleanNarrowStrips(img, 3, 2);
        EXPECT_EQ(Text(img), c.after);
    }
}

TEST(PhotoQuantize, TheSameOnAnyNumberOfThreads) {
    const eng::Image photo = nb::bench::PhotoLike(300, 200);
    const content::QuantizeResult one = content::Quantize(photo, {16, 1, nullptr});
    for (const int workers : {3, 8}) {
        const content::QuantizeResult many = content::Quantize(photo, {16, workers, nullptr});
        EXPECT_EQ(many.indexed.palette, one.indexed.palette) << workers;
        EXPECT_EQ(many.indexed.index, one.indexed.index) << workers;
    }
}

TEST(PhotoQuantize, StopsWhenCancelled) {
    std::atomic<bool> cancel{true};
    const content::QuantizeResult before = content::Quantize(SoftEdge(4, 6), {8, 2, &cancel});
    EXPECT_TRUE(before.cancelled);
    EXPECT_TRUE(before.indexed.index.empty());

    // Set while the quantiser runs on a large photo: it ends as cancelled instead of finishing.
    // How soon it stops is measured by bench_compile (BM_CancelLatency), not here.
    const eng::Image photo = nb::bench::PhotoLike(2048, 1536);
    cancel = false;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        cancel = true;
    });
    const content::QuantizeResult during = content::Quantize(photo, {24, 4, &cancel});
    canceller.join();
    EXPECT_TRUE(during.cancelled);
    EXPECT_TRUE(during.indexed.index.empty());
}

}  // namespace
