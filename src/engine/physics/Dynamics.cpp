/*
 * Carries rigid bodies through one physics step in Bullet. Each step first finds or makes a proxy
 * for every body and for the obstacles near its path, loads the bodies' current state into Bullet
 * and drops proxies that are no longer needed. The step then runs in slices, with contacts
 * gathered after each, and the results are written back to the bodies that are not held. Proxies
 * last from step to step, but the engine's own state is loaded afresh each time.
 */
#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/RigidBody.h"

namespace courier {
namespace {

constexpr float kLongestSlice = 0.1f;  ///< Metres that a body may move between two looks for collisions.
constexpr int kMostSlices = 64;
constexpr float kReachMargin = 0.1f;
constexpr float kTouchingGap = 0.02f;
constexpr float kSlowestBounce = 1.5f;  ///< m/s.
constexpr int kPooledContacts = 64;

std::unique_ptr<btCollisionShape> MakeShape(const RoundedBox& shape) {
    // The order matters: a zero radius marks a box, and a round shape without a spine is a sphere.
    // Bullet's capsule takes the distance between the centres of its ends, not the whole height.
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
    if (shape.halfSize.y == 0) return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btCapsuleShape>(shape.radius, shape.halfSize.y * 2);
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

}  // namespace

struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last so that it is destroyed first, while the parts it points to still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A body or an obstacle, for as long as it is in the simulation.
struct Dynamics::Proxy {
    btDiscreteDynamicsWorld& world;
    Ref<Component> owner;
    std::vector<Ref<Collider>> parts;
    Ref<RigidBody> body;  ///< Empty for an obstacle.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> object;
    bool needed = true;

    explicit Proxy(btDiscreteDynamicsWorld& home) : world(home) {}
    // Runs before the members are destroyed, so the world lets go of the object while its shapes
    // are still there.
    ~Proxy() { world.removeRigidBody(object.get()); }
};

Dynamics::Dynamics(ColliderIndex& colliders) : colliders_(colliders), simulation_(std::make_unique<Simulation>()) {
    simulation_->world.setGravity({0, 0, 0});  // The bodies bring it along in their velocities.
    // Both ends of the line along which a post is hit: a single point high up would throw the body over.
    simulation_->configuration.setConvexConvexMultipointIterations(4, 2);
    // A body that lands more slowly than this does not rebound, whatever its bounciness, so it can
    // come to rest.
    simulation_->world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    // Overlaps are undone by moving bodies apart, never by speeding them up.
    simulation_->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Dynamics::~Dynamics() = default;

std::vector<Meeting> Dynamics::Advance(const std::vector<RigidBody*>& bodies, float dt, LayerMask layers) {
    GatherProxies(bodies, dt, layers);

    float fastest = 0;
    for (const RigidBody* body : bodies) fastest = std::max(fastest, glm::length(body->velocity_));
    // At 22.5 m/s, a step of 0.02 s covers 0.45 m and is cut into 5 slices. Beyond 6.4 m a step
    // the limit of 64 holds and the slices grow longer. A lone proxy has nothing to hit, so one
    // slice will do.
    const float wanted = proxies_.size() > 1 ? std::ceil(fastest * dt / kLongestSlice) : 1;
    const int slices = int(std::clamp(wanted, 1.0f, float(kMostSlices)));

    std::vector<Meeting> contacts;
    for (int i = 0; i < slices; ++i) {
        // With 0 substeps Bullet advances by exactly the time given, instead of saving it up for
        // fixed steps of its own.
        simulation_->world.stepSimulation(dt / float(slices), 0);
        // Gathered after every slice, since a body may touch something and bounce clear before the
        // step ends.
        CollectContacts(contacts);
    }
    for (const auto& proxy : proxies_) {
        // A held body went in with its velocities zeroed; storing it would wipe out those it still
        // carries.
        if (proxy->body && !proxy->body->held_) StoreBody(*proxy, *proxy->body);
    }
    return contacts;
}

void Dynamics::GatherProxies(const std::vector<RigidBody*>& bodies, float dt, LayerMask layers) {
    // Whatever ProxyFor does not mark again below is removed at the end, and its destructor takes
    // it out of the world.
    for (const auto& proxy : proxies_) proxy->needed = false;
    for (RigidBody* body : bodies) {
        std::vector<Collider*> parts = colliders_.Visitors();
        std::erase_if(parts, [&](const Collider* part) { return part->Body() != body; });
        // Done even for a body without parts, which collides with nothing but still has to move.
        LoadBody(ProxyFor(*body, parts, body), *body);

        // One look round for all of a body's parts, which lie close together, so that a body of several parts
        // costs hardly more than one of a single part.
        if (parts.empty()) continue;
        Extent bounds = parts.front()->WorldBounds();
        for (const Collider* part : parts) {
            bounds = {glm::min(bounds.min, part->WorldBounds().min), glm::max(bounds.max, part->WorldBounds().max)};
        }
        // A body at 10 m/s looks 0.2 m ahead in a step of 0.02 s, plus the margin on every side.
        const Extent reach = bounds.Swept(body->velocity_ * dt).Grown(kReachMargin);
        for (Collider* obstacle : colliders_.Near(reach, layers)) {
            // Bodies that are not kinematic have proxies of their own, and this also passes over
            // the body's own parts. Kinematic ones are not among `bodies`, so their parts serve as
            // obstacles.
            if (obstacle->Body() && !obstacle->Body()->isKinematic) continue;
            const RoundedBox& shape = obstacle->WorldShape();
            // Set every step, because a reused proxy still stands where its obstacle was before.
            ProxyFor(*obstacle, {obstacle}, nullptr).object->setWorldTransform(ToBullet(shape.center, shape.rotation));
        }
    }
    std::erase_if(proxies_, [](const auto& proxy) { return !proxy->needed; });
}

Dynamics::Proxy& Dynamics::ProxyFor(Component& owner, const std::vector<Collider*>& parts, RigidBody* body) {
    for (const auto& proxy : proxies_) {
        // A body that has gained or lost a part matches no proxy and gets a new one; the old one
        // stays unmarked and is swept away.
        if (proxy->owner != &owner || !std::ranges::equal(proxy->parts, parts, {}, &Ref<Collider>::Get)) continue;
        proxy->needed = true;
        return *proxy;
    }

    Proxy& proxy = *proxies_.emplace_back(std::make_unique<Proxy>(simulation_->world));
    proxy.owner = owner;
    proxy.body = body;
    for (Collider* part : parts) {
        const RoundedBox& shape = part->WorldShape();
        proxy.parts.emplace_back(part);
        proxy.shapes.push_back(MakeShape(shape));
        if (!body) continue;
        // Bullet takes a compound's origin as its centre of mass, so parts are placed relative to
        // that. With the body turned 90 degrees about Y, a part 1 m along world X from the centre
        // goes to (0, 0, 1).
        const Quat toBody = glm::conjugate(body->rotation_);
        proxy.compound.addChildShape(ToBullet(toBody * (shape.center - body->WorldCenter()), toBody * shape.rotation),
                                     proxy.shapes.back().get());
    }
    if (body) {
        proxy.object = std::make_unique<btRigidBody>(body->mass, nullptr, &proxy.compound, ToBullet(body->Inertia()));
        // A body put to sleep by Bullet would not move at the velocities loaded into it.
        proxy.object->setActivationState(DISABLE_DEACTIVATION);
        proxy.object->setFlags(0);  // No gyroscopic forces.
    } else {
        proxy.object = std::make_unique<btRigidBody>(0, nullptr, proxy.shapes[0].get());
        // A pair's friction and bounce are the products of its two sides', so the body's own decide.
        proxy.object->setFriction(1);
        proxy.object->setRestitution(1);
    }
    // Leads from a contact back to its proxy. The proxies are held by pointer, so this address
    // survives growth of the list.
    proxy.object->setUserPointer(&proxy);
    simulation_->world.addRigidBody(proxy.object.get());
    return proxy;
}

void Dynamics::LoadBody(Proxy& proxy, const RigidBody& body) {
    btRigidBody& object = *proxy.object;
    // Zero factors keep impulses from moving a held body, and its velocities are multiplied by
    // zero as well, so it stays put while others still collide with it.
    const btVector3 freedom = body.held_ ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
    object.setMassProps(body.mass, ToBullet(body.Inertia()));
    object.setLinearFactor(freedom);
    object.setAngularFactor(freedom);
    object.setFriction(body.friction);
    object.setRestitution(body.bounciness);
    object.setLinearVelocity(ToBullet(body.velocity_) * freedom);
    object.setAngularVelocity(ToBullet(body.angularVelocity_) * freedom);
    // Comes last, since Bullet uses this rotation to turn the inertia set above into world axes.
    object.setCenterOfMassTransform(ToBullet(body.WorldCenter(), body.rotation_));
}

void Dynamics::StoreBody(const Proxy& proxy, RigidBody& body) {
    const btRigidBody& object = *proxy.object;
    body.rotation_ = glm::normalize(FromBullet(object.getOrientation()));
    // Bullet tracks the centre of mass, so the new rotation is needed first. An upright body with
    // its centre 0.5 m up, found at height 2, has its position at 1.5.
    body.position_ = FromBullet(object.getCenterOfMassPosition()) - body.rotation_ * body.centerOfMass;
    body.velocity_ = FromBullet(object.getLinearVelocity());
    body.angularVelocity_ = FromBullet(object.getAngularVelocity());
}

void Dynamics::CollectContacts(std::vector<Meeting>& contacts) const {
    const auto note = [&](const Proxy& host, const Proxy& other, int part) {
        if (!host.body) return;
        // Parts were added to the compound in the order of `parts`, so Bullet's child index picks
        // the right one. An obstacle has a single part and its index is not used.
        const Meeting meeting{host.owner, other.parts[other.body ? size_t(part) : 0]};
        if (!meeting.IsAmong(contacts)) contacts.push_back(meeting);
    };
    btCollisionDispatcher& dispatcher = simulation_->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const auto& first = *static_cast<const Proxy*>(manifold.getBody0()->getUserPointer());
        const auto& second = *static_cast<const Proxy*>(manifold.getBody1()->getUserPointer());
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points that are still apart: a gap of 0.01 m counts as touching,
            // 0.03 m does not.
            if (point.getDistance() > kTouchingGap) continue;
            // Noted both ways round, so that when two bodies meet each hears of the other.
            note(first, second, point.m_index1);
            note(second, first, point.m_index0);
        }
    }
}

}  // namespace courier
