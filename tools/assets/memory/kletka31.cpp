// kletka31: 36 pictures to remember.
#include "generators.h"
#include "memory/kletka31_data.h"
#include "memory/object_picture.h"
#include "tasks/memory/memory_tables.h"

namespace zorna::assets {

void generateKletka31(AssetWriter& w, WindowId window) {
    writeObjectPictures(w, rules::windowNumber(window), kletka31::kObjects, kRememberPool, kRememberCellTwips,
                        kletka31::kGround, QStringLiteral("kletka31: 36 pictures to remember"));
}

namespace {
const WindowGenerator generator{WindowId::Kletka31, generateKletka31};
} // namespace

} // namespace zorna::assets
