#include "physics/HGECollide.h"

#include "physics/HGEBody.h"

#include <utility>

namespace
{

// A reference axis only takes over from an earlier one when it is clearly better, so the
// choice does not flicker between steps for boxes resting flat on each other.
constexpr float kRelativeTolerance = 0.95f;
constexpr float kAbsoluteTolerance = 0.01f;

struct TClipVertex {
    THGEVector V;
    THGEFeature Feature;
};
using TSegment = std::array<TClipVertex, 2>;

// How each reference axis sets up the clipping: which box holds the reference face, whether
// the face's normal runs along the box's own x (side normal then its y column) or its y, and
// the edge numbers the two side planes give to clipped points.
struct TAxisSetup {
    bool ReferenceIsB;
    bool FrontAlongX;
    uint8_t NegEdge;
    uint8_t PosEdge;
};

enum TAxis { kFaceAX, kFaceAY, kFaceBX, kFaceBY };

constexpr TAxisSetup kAxisSetups[] = {
    //  reference B  front along x  negEdge  posEdge
    {false, true, 3, 1},  // A-x
    {false, false, 2, 4}, // A-y
    {true, true, 3, 1},   // B-x
    {true, false, 2, 4},  // B-y
};

void Flip(THGEFeature& feature)
{
    std::swap(feature.InEdge1, feature.InEdge2);
    std::swap(feature.OutEdge1, feature.OutEdge2);
}

// Keeps the part of the segment behind the line (normal · v ≤ offset); a cut point records the
// clipping edge in its feature.
int ClipSegmentToLine(TSegment& out, const TSegment& in, THGEVector normal, float offset, uint8_t clipEdge)
{
    int count = 0;
    const float d0 = Dot(normal, in[0].V) - offset;
    const float d1 = Dot(normal, in[1].V) - offset;
    if (d0 <= 0.0f)
        out[count++] = in[0];
    if (d1 <= 0.0f)
        out[count++] = in[1];
    if (d0 * d1 < 0.0f) {
        const float interp = d0 / (d0 - d1);
        TClipVertex& cut = out[count++];
        cut.V = in[0].V + interp * (in[1].V - in[0].V);
        if (d0 > 0.0f) {
            cut.Feature = in[0].Feature;
            cut.Feature.InEdge1 = clipEdge;
            cut.Feature.InEdge2 = 0;
        } else {
            cut.Feature = in[1].Feature;
            cut.Feature.OutEdge1 = clipEdge;
            cut.Feature.OutEdge2 = 0;
        }
    }
    return count;
}

// The incident box's edge that faces the reference face most directly, in world space.
TSegment ComputeIncidentEdge(const THGEOrientedBox& box, THGEVector frontNormal)
{
    const THGEVector h = box.Half;
    const THGEVector n = -(box.Rot.Transpose() * frontNormal);
    const THGEVector nAbs = Abs(n);
    TSegment edge;
    auto set = [&edge](int i, THGEVector v, uint8_t inEdge2, uint8_t outEdge2) {
        edge[i].V = v;
        edge[i].Feature.InEdge2 = inEdge2;
        edge[i].Feature.OutEdge2 = outEdge2;
    };
    if (nAbs.X > nAbs.Y) {
        if (n.X > 0.0f) {
            set(0, {h.X, -h.Y}, 3, 4);
            set(1, {h.X, h.Y}, 4, 1);
        } else {
            set(0, {-h.X, h.Y}, 1, 2);
            set(1, {-h.X, -h.Y}, 2, 3);
        }
    } else {
        if (n.Y > 0.0f) {
            set(0, {h.X, h.Y}, 4, 1);
            set(1, {-h.X, h.Y}, 1, 2);
        } else {
            set(0, {-h.X, -h.Y}, 2, 3);
            set(1, {h.X, -h.Y}, 3, 4);
        }
    }
    for (TClipVertex& vertex : edge)
        vertex.V = box.Position + box.Rot * vertex.V;
    return edge;
}

} // namespace

THGEOrientedBox THGEOrientedBox::Of(const THGEBody& body)
{
    return {body.GetPosition(), THGEMatrix::Rotation(body.GetRotation()), 0.5f * body.GetWidth()};
}

int Collide(THGEContacts& contacts, const THGEOrientedBox& a, const THGEOrientedBox& b)
{
    const THGEVector hA = a.Half;
    const THGEVector hB = b.Half;
    const THGEMatrix rotAT = a.Rot.Transpose();
    const THGEMatrix rotBT = b.Rot.Transpose();

    const THGEVector dp = b.Position - a.Position;
    const THGEVector dA = rotAT * dp;
    const THGEVector dB = rotBT * dp;
    const THGEMatrix absC = Abs(rotAT * b.Rot);
    const THGEMatrix absCT = absC.Transpose();

    const THGEVector faceA = Abs(dA) - hA - absC * hB;
    if (faceA.X > 0.0f || faceA.Y > 0.0f)
        return 0;
    const THGEVector faceB = Abs(dB) - absCT * hA - hB;
    if (faceB.X > 0.0f || faceB.Y > 0.0f)
        return 0;

    TAxis axis = kFaceAX;
    float separation = faceA.X;
    THGEVector normal = dA.X > 0.0f ? a.Rot.Col1 : -a.Rot.Col1;
    if (faceA.Y > kRelativeTolerance * separation + kAbsoluteTolerance * hA.Y) {
        axis = kFaceAY;
        separation = faceA.Y;
        normal = dA.Y > 0.0f ? a.Rot.Col2 : -a.Rot.Col2;
    }
    if (faceB.X > kRelativeTolerance * separation + kAbsoluteTolerance * hB.X) {
        axis = kFaceBX;
        separation = faceB.X;
        normal = dB.X > 0.0f ? b.Rot.Col1 : -b.Rot.Col1;
    }
    if (faceB.Y > kRelativeTolerance * separation + kAbsoluteTolerance * hB.Y) {
        axis = kFaceBY;
        normal = dB.Y > 0.0f ? b.Rot.Col2 : -b.Rot.Col2;
    }

    const TAxisSetup& setup = kAxisSetups[axis];
    const THGEOrientedBox& reference = setup.ReferenceIsB ? b : a;
    const THGEOrientedBox& incident = setup.ReferenceIsB ? a : b;
    const THGEVector frontNormal = setup.ReferenceIsB ? -normal : normal;
    const float frontExtent = setup.FrontAlongX ? reference.Half.X : reference.Half.Y;
    const THGEVector sideNormal = setup.FrontAlongX ? reference.Rot.Col2 : reference.Rot.Col1;
    const float sideExtent = setup.FrontAlongX ? reference.Half.Y : reference.Half.X;
    const float front = Dot(reference.Position, frontNormal) + frontExtent;
    const float side = Dot(reference.Position, sideNormal);
    const float negSide = -side + sideExtent;
    const float posSide = side + sideExtent;

    const TSegment incidentEdge = ComputeIncidentEdge(incident, frontNormal);
    TSegment clipped1;
    TSegment clipped2;
    if (ClipSegmentToLine(clipped1, incidentEdge, -sideNormal, negSide, setup.NegEdge) < 2)
        return 0;
    if (ClipSegmentToLine(clipped2, clipped1, sideNormal, posSide, setup.PosEdge) < 2)
        return 0;

    int count = 0;
    for (const TClipVertex& point : clipped2) {
        const float s = Dot(frontNormal, point.V) - front;
        if (s > 0.0f)
            continue;
        THGEContact& contact = contacts[count++];
        contact = THGEContact{};
        contact.Separation = s;
        contact.Normal = normal;
        contact.Position = point.V - s * frontNormal;
        contact.Feature = point.Feature;
        if (setup.ReferenceIsB)
            Flip(contact.Feature);
    }
    return count;
}

int Collide(THGEContacts& contacts, const THGEBody& a, const THGEBody& b)
{
    return Collide(contacts, THGEOrientedBox::Of(a), THGEOrientedBox::Of(b));
}
