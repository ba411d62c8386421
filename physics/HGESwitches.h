#pragma once

// The solver's four options. The game runs with all of them on; switching one off is for
// comparing behaviours (and for the tests that pin down what each one does).
struct THGESwitches {
    // Contact impulses are clamped as running totals, and arbiters warm-start with them.
    bool AccumulateImpulses = true;
    // Contact position correction runs on separate bias velocities (factor 0.8) instead of being
    // mixed into the normal impulse (factor 0.2), so resolving overlap adds no bounce.
    bool SplitImpulses = true;
    // Arbiters keep the impulses of matching contacts between steps; joints re-apply theirs.
    bool WarmStarting = true;
    // Contacts and joints push drifted bodies back; off, their bias is 0.
    bool PositionCorrection = true;
};
