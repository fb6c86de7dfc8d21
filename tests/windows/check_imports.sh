#!/usr/bin/env bash
# Checks that a Windows program needs no DLL beyond those Windows itself
# has: the compiler's runtime (libgcc, libstdc++, winpthread) must be
# linked in.
#   check_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump="$1"
program="$2"
# The DLLs of Windows 10 and 11 the programs may call.
allowed="ADVAPI32.dll bcrypt.dll GDI32.dll KERNEL32.dll msvcrt.dll SHELL32.dll USER32.dll WINSPOOL.DRV"
dlls=$("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p' | sort -u)
[ -n "$dlls" ] || { echo "no imports found in $program"; exit 1; }
status=0
for dll in $dlls; do
  case " $allowed " in
    *" $dll "*) echo "system DLL: $dll" ;;
    *) echo "NOT A SYSTEM DLL: $dll"; status=1 ;;
  esac
done
exit $status
