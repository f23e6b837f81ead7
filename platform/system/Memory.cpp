/*
 * Hands heap memory that is already freed back to the system through glibc's malloc_trim.
 */
#include "platform/system/Memory.h"

#include <malloc.h>

namespace sv {

void returnFreedMemory() { malloc_trim(0); }

}  // namespace sv
