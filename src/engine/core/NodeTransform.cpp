/*
 * Keeps a node's local pose and derives its world pose lazily. The setters write local values and
 * mark the node and its subtree as moved; the world-space setters first convert through the
 * parent. WorldMatrix rebuilds a marked node and brings its ancestors up to date on the way.
 */
#include "engine/core/Node.h"

namespace courier {

void Node::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    MarkMoved();
}

Quat Node::Rotation() const {
    WorldMatrix();
    return worldRotation_;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // The conjugate equals the inverse only for a unit quaternion; normalizing keeps rounding
    // errors from piling up.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Node::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::Rotate(const Vec3& localAxis, float degrees) {
    SetLocalRotation(glm::normalize(localRotation_ * AngleAxis(degrees, localAxis)));
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    return glm::inverse(glm::mat3(WorldMatrix())) * (world - Position());
}

const Mat4& Node::WorldMatrix() const {
    if (moved_) {
        moved_ = false;
        // Counts rebuilds, not setter calls: three setters followed by one read add 1.
        ++poseVersion_;
        worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
        if (parent_) {
            worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
            // Read directly, since the parent's WorldMatrix call just above has refreshed it.
            worldRotation_ = parent_->worldRotation_ * worldRotation_;
        }
    }
    return worldMatrix_;
}

uint32_t Node::PoseVersion() const {
    WorldMatrix();
    return poseVersion_;
}

// Everything below a moved node is marked already, so marking can stop there.
void Node::MarkMoved() {
    if (moved_) return;
    moved_ = true;
    for (Node* child : children_) child->MarkMoved();
}

}  // namespace courier
