/*
 * Keeps the scene tree, its ownership and its activity. Changes of active state or parent, and
 * destruction, pass through RefreshActivity, which first updates activeInHierarchy_ down the tree
 * and then syncs the affected components in rank order. Destroy marks, disables and expires a
 * whole tree, then unlinks it and hands it to the World's list of destroyed nodes.
 */
#include "engine/core/Node.h"

#include "engine/core/World.h"

namespace courier {

Node::Node(World& world, Node* parent, std::string nodeName)
    : name(std::move(nodeName)), world_(world), parent_(parent) {
    if (parent_) {
        layer = parent_->layer;
        activeInHierarchy_ = parent_->activeInHierarchy_;
    }
    Siblings().push_back(this);
}

Node::~Node() {
    for (Node* child : children_) delete child;
    for (Component* component : components_) delete component;
}

std::vector<Node*>& Node::Siblings() const {
    return parent_ ? parent_->children_ : world_.roots_;
}

Node& Node::CreateChild(std::string childName, const Vec3& localPosition, const Quat& localRotation) {
    Node& child = *new Node(world_, this, std::move(childName));
    child.localPosition_ = localPosition;
    child.localRotation_ = localRotation;
    return child;
}

void Node::SetParent(Node& parent) {
    assert(!parent.IsWithin(*this));
    if (dying_) return;
    // Siblings() goes by parent_, so the node must leave the old list before parent_ changes.
    std::erase(Siblings(), this);
    parent_ = &parent;
    Siblings().push_back(this);
    MarkMoved();
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view childName) const {
    for (Node* child : children_) {
        if (child->name == childName) return child;
        // Depth first: a match below the first child wins over a second child of that name.
        if (Node* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Node::PlaysWhileHeld() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->playsWhileHeld_) return true;
    }
    return false;
}

void Node::KeepAcrossScenes() {
    if (parent_) return parent_->KeepAcrossScenes();
    kept_ = true;
}

void Node::Attach(Component* component) {
    component->node_ = this;
    components_.push_back(component);
    world_.Adopt(*component);
}

void Node::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActivity();
}

// The whole tree changes first and the hooks follow, so a hook that changes it again sees a consistent tree.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Component::SortByRank(affected);
    for (Component* component : affected) component->SyncRunning();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // Nodes below depend on this one's state, so if it stays the same the walk can stop here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Component* component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (Node* child : children_) child->SpreadActivity(affected);
}

void Node::Destroy() {
    if (dying_) return;
    // The whole tree is marked first, so no hook run below can make part of it active again.
    MarkDying();
    RefreshActivity();
    ExpireTree();
    std::erase(Siblings(), this);
    world_.destroyed_.emplace_back(this);
}

void Node::MarkDying() {
    dying_ = true;
    for (Node* child : children_) child->MarkDying();
}

void Node::ExpireTree() {
    // By index, since OnDestroy may add components and move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Components that were never created get no OnDestroy, and the exchange keeps it to one
        // call.
        if (std::exchange(component.created_, false)) component.OnDestroy();
        component.Expire();
    }
    // A copy, because hooks may change children_ during the walk.
    for (Node* child : std::vector(children_)) child->ExpireTree();
    Expire();
}

}  // namespace courier
