#pragma once

/// What the process keeps in memory, beyond what it owns. None of these calls changes what any code sees.
namespace ProcessMemory {

/// A rasteriser takes and frees megabytes each frame, and pages fresh from the system are slow to touch. So freed
/// memory is kept, and in one heap: otherwise each thread that loads something keeps its own at its largest size.
void ReuseFreed();

/// What is kept that way lies between what is in use, and each new cliff leaves the gaps a little wider. This hands
/// back the whole pages of them, which costs a fraction of a millisecond; the next frame touches again only those it
/// uses.
void ReturnFreed();

/// A driver's shader compiler is some 50 MB of code that runs only when a shader is first used. This hands its pages
/// back to the system's file cache, from where they return by themselves. It costs microseconds when there are none.
void ReleaseShaderCompiler();

/// The same for every library: much of their code runs only while the game starts, such as that of the store, the
/// network and the fonts. What is still in use comes back with its next call.
void ReleaseLaunchCode();

}  // namespace ProcessMemory
