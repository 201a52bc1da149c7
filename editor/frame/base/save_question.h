// The question before unsaved changes of the patch are thrown away.
#pragma once

namespace frame {

// 0 when the patch is unchanged (nothing asked), else IDYES, IDNO or IDCANCEL. A Yes whose
// save fails or whose Save As is cancelled comes back as IDCANCEL, so the caller keeps the
// changes.
int askSaveChanges();

} // namespace frame
