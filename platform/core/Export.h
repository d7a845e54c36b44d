// Symbol visibility of the two shared libraries: what an application may call stands marked.
#pragma once

#define OSTRANA_EXPORT __attribute__((visibility("default")))
