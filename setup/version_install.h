// The version-install service: finds where a file goes and installs a new version of it,
// expanding a compressed source and keeping an installed file that is newer.
#pragma once

#include <cstdint>
#include <string>

namespace setup {

// VerFindFile flag.
inline constexpr unsigned VFFF_ISSHAREDFILE = 0x0001;

// VerInstallFile flags.
inline constexpr unsigned VIFF_FORCEINSTALL = 0x0001;

// VerInstallFile result bits. Linux has no mandatory locks and our version record has no
// language, code page or type, so VIF_FILEINUSE, VIF_SHARINGVIOLATION, VIF_MISMATCH, the
// VIF_DIFF bits and VIF_CANNOTDELETE are never given; callers still judge them.
inline constexpr std::uint32_t VIF_TEMPFILE = 0x00000001;
inline constexpr std::uint32_t VIF_MISMATCH = 0x00000002;
inline constexpr std::uint32_t VIF_SRCOLD = 0x00000004;
inline constexpr std::uint32_t VIF_DIFFLANG = 0x00000008;
inline constexpr std::uint32_t VIF_DIFFCODEPG = 0x00000010;
inline constexpr std::uint32_t VIF_DIFFTYPE = 0x00000020;
inline constexpr std::uint32_t VIF_WRITEPROT = 0x00000040;
inline constexpr std::uint32_t VIF_FILEINUSE = 0x00000080;
inline constexpr std::uint32_t VIF_OUTOFSPACE = 0x00000100;
inline constexpr std::uint32_t VIF_ACCESSVIOLATION = 0x00000200;
inline constexpr std::uint32_t VIF_SHARINGVIOLATION = 0x00000400;
inline constexpr std::uint32_t VIF_CANNOTCREATE = 0x00000800;
inline constexpr std::uint32_t VIF_CANNOTDELETE = 0x00001000;
inline constexpr std::uint32_t VIF_CANNOTRENAME = 0x00002000;
inline constexpr std::uint32_t VIF_CANNOTDELETECUR = 0x00004000;
inline constexpr std::uint32_t VIF_OUTOFMEMORY = 0x00008000;
inline constexpr std::uint32_t VIF_CANNOTREADSRC = 0x00010000;
inline constexpr std::uint32_t VIF_CANNOTREADDST = 0x00020000;

// destDir := winDir for a shared file (VFFF_ISSHAREDFILE), else appDir. curDir := destDir
// when a file of that name (in any letter case) is there, else empty. Returns 0.
std::uint32_t VerFindFile(unsigned flags, const std::string& fileName, const std::string& winDir,
                          const std::string& appDir, std::string& curDir, std::string& destDir);

// Installs srcDir/srcFileName, expanded when it is SZDD compressed, as destDir/destFileName.
// The existing file in curDir (empty: none) is compared by version record and kept when it
// is newer (VIF_SRCOLD) unless VIFF_FORCEINSTALL; a write-protected one gives VIF_WRITEPROT.
// The new file is written to a temporary file in destDir and renamed into place, so the
// installed file is always whole; an ELF file is made executable. An old file under another
// name (letter case) or in another directory is deleted (VIF_CANNOTDELETECUR when it cannot be).
// When the result has VIF_TEMPFILE, tmpFile names the temporary file left in destDir.
std::uint32_t VerInstallFile(unsigned flags, const std::string& srcFileName,
                             const std::string& destFileName, const std::string& srcDir,
                             const std::string& destDir, const std::string& curDir,
                             std::string& tmpFile);

} // namespace setup
