#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace courier {

class Component;
class World;

/// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

/// Whether a search also looks at nodes that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A named place in the scene that carries components and child nodes. Made by World::CreateNode or CreateChild.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31. A new child starts on its parent's layer.

    ~Node() override;

    World& GetWorld() const { return world_; }
    Node* Parent() const { return parent_; }
    const std::vector<Node*>& Children() const { return children_; }
    Node& CreateChild(std::string childName, const Vec3& localPosition = Vec3(0),
                      const Quat& localRotation = kNoRotation);
    /// Keeps the local pose, and makes the node its new parent's last child.
    void SetParent(Node& parent);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The first node of that name below this one, active or not.
    Node* FindChild(std::string_view childName) const;

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Immediate: the hooks run inside the call, and may themselves activate or deactivate anything.
    void SetActive(bool active);

    /// Disables and destroys everything from here down. Refs read empty at once; memory is freed at the frame's end.
    void Destroy();
    /// Lets this node's whole tree, from its root, survive scene loads.
    void KeepAcrossScenes();
    /// Lets this node's tree run while the game is held, as what holds it must (see Clock::SetHeld).
    void PlayWhileHeld() { playsWhileHeld_ = true; }
    bool PlaysWhileHeld() const;

    // Components. T may also be an interface that a component implements.

    /// While a scene is being built the component's hooks wait until it is complete; otherwise OnCreate and
    /// OnEnable run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* Get() const {
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or above it, active or not.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// On this node or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive) const {
        if (inactive == Inactive::Skip && !activeInHierarchy_) return nullptr;
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive) const {
        std::vector<T*> all;
        Collect(inactive, all);
        return all;
    }

    const std::vector<Component*>& Components() const { return components_; }

    // The transform. What is not called local is in world space.

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    /// Turns about an axis of the node's own.
    void Rotate(const Vec3& localAxis, float degrees);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// 0..360.
    float Yaw() const { return EulerAngles(Rotation()).y; }

    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    const Mat4& WorldMatrix() const;
    /// Changes whenever this node's transform, or that of a node above it, has been written.
    uint32_t PoseVersion() const;

private:
    friend class World;

    Node(World& world, Node* parent, std::string nodeName);

    template <class T>
    void Collect(Inactive inactive, std::vector<T*>& all) const {
        if (inactive == Inactive::Skip && !activeInHierarchy_) return;
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        for (const Node* child : children_) child->Collect(inactive, all);
    }

    void Attach(Component* component);
    std::vector<Node*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDying();
    void ExpireTree();
    void MarkMoved();

    World& world_;
    Node* parent_;
    std::vector<Node*> children_;         ///< Owned.
    std::vector<Component*> components_;  ///< Owned.
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    bool kept_ = false;
    bool playsWhileHeld_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_ = kNoRotation;
    mutable uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;
};

}  // namespace courier
