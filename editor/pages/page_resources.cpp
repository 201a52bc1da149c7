/*
 * Joins each page's frame and control list with its caption and template name from the page table,
 * and offers the results as dialog templates. They are built together on first use and then shared
 * by the lookup by name and the resource entries. The frame table and the template array run in
 * parallel, so one index serves both.
 */
#include "frame/base/command_ids.h"
#include "page_table.h"
#include "page_templates.h"
#include "template_parts.h"

#include <array>
#include <strings.h>

namespace pages {
namespace {

// The control list is held by address and read only in makeTemplates, so this table does not
// depend on the list being initialised first.
struct PageFrame {
    WORD command;
    short x;
    short y;
    short cx;
    short cy;
    const std::span<const DialogControl>* controls;
};

// Every command here needs a row in the page table, because the lookups below use that row without
// a null check.
const PageFrame kFrames[] = {
    {cmd::kPageMaster, 0, 0, 218, 196, &kMasterControls},
    {cmd::kPageReverbChorus, 0, 0, 358, 204, &kRevChoControls},
    {cmd::kPageBasic1, 0, 0, 358, 200, &kBasic1Controls},
    {cmd::kPageBasic2, 0, 0, 358, 200, &kBasic2Controls},
    {cmd::kPageToneRhythm, 14, 45, 293, 172, &kToneRhythmControls},
    {cmd::kPageScaleReceive, 9, 30, 315, 206, &kScaleReceiveControls},
    {cmd::kPageModBend, 0, 0, 291, 202, &kModBendControls},
    {cmd::kPageAftertouch, 0, 0, 291, 202, &kAftertouchControls},
    {cmd::kPageControllers, 0, 0, 291, 202, &kControllersControls},
};

using Templates = std::array<DialogTemplate, std::size(kFrames)>;

Templates makeTemplates() {
    Templates templates{};
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        const PageFrame& frame = kFrames[i];
        // The template points at the caption and the controls rather than copying them, so both
        // must outlive it.
        templates[i] = DialogTemplate{pageRow(frame.command)->caption,
                                      frame.x,
                                      frame.y,
                                      frame.cx,
                                      frame.cy,
                                      layout::kPageStyle,
                                      layout::kPagePointSize,
                                      layout::kPageFace,
                                      nullptr,
                                      nullptr,
                                      frame.controls->data(),
                                      frame.controls->size()};
    }
    return templates;
}

// The static array lives until the program ends, which keeps the pointers handed out below valid.
const Templates& templates() {
    static const Templates made = makeTemplates();
    return made;
}

} // namespace

const DialogTemplate* pageTemplate(const char* templateName) {
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        // Case is ignored, so "basic1" finds "Basic1".
        if (strcasecmp(pageRow(kFrames[i].command)->templateName, templateName) == 0) {
            return &templates()[i];
        }
    }
    return nullptr;
}

std::vector<ResourceEntry> pageResourceEntries() {
    std::vector<ResourceEntry> entries;
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        entries.push_back({ResourceKind::Dialog, 0, pageRow(kFrames[i].command)->templateName,
                           &templates()[i], sizeof(DialogTemplate)});
    }
    return entries;
}

} // namespace pages
