import { useCallback, useEffect, useRef, useState } from 'react';
import { apiDeleteRole, apiGetOrg } from '../../api';
import { PanelSkeleton, PencilIcon, PlusIcon, TrashIcon, confirmDialog } from '../../widgets';
import { allCapabilities } from './capabilities';
import { errorText } from './messages';
import { readOrg, type OrgView, type RoleView } from './orgView';
import { RoleEditor } from './RoleEditor';
import { capabilityChips, offeredKeys } from './roleRules';
import './roles.css';

type Load = { status: 'loading' } | { status: 'failed'; message: string } | { status: 'ready'; org: OrgView };

const EMPTY_TEXT =
  'No custom roles yet. Try a "Knowledge steward" who governs memory and skills, or an "Integrations engineer" who manages connectors and agent keys.';

/**
 * Loads the organisation on its own, outside the shared cache: roles change
 * only here, and this tab always wants the service's latest word.
 */
function useOrgForRoles() {
  const [load, setLoad] = useState<Load>({ status: 'loading' });
  const mounted = useRef(true);

  const reload = useCallback(async () => {
    try {
      const org = readOrg(await apiGetOrg());
      if (mounted.current) setLoad({ status: 'ready', org });
    } catch (failure) {
      if (mounted.current) setLoad({ status: 'failed', message: errorText(failure, 'Could not load roles.') });
    }
  }, []);

  useEffect(() => {
    mounted.current = true;
    void reload();
    return () => {
      mounted.current = false;
    };
  }, [reload]);

  return { load, reload };
}

function RoleCard({ role, onEdit, onDelete }: { role: RoleView; onEdit: () => void; onDelete: () => void }) {
  const chips = capabilityChips(role.capabilities);
  return (
    <article className="panel settings-panel role-card">
      <div className="role-card-head">
        <div className="role-card-titles">
          <h3 className="role-card-name">{role.name || 'Untitled role'}</h3>
          {role.description && <p className="settings-muted role-card-description">{role.description}</p>}
        </div>
        <div className="role-card-actions">
          <button className="settings-button" type="button" onClick={onEdit}>
            <PencilIcon size={14} />
            Edit
          </button>
          <button className="settings-icon-button" type="button" title="Delete role" aria-label="Delete role" onClick={onDelete}>
            <TrashIcon size={16} />
          </button>
        </div>
      </div>
      <div className="role-chips">
        {chips.length === 0 ? (
          <span className="settings-caption">No extra permissions</span>
        ) : (
          chips.map((label, i) => (
            <span className="role-chip" key={i}>
              {label}
            </span>
          ))
        )}
      </div>
    </article>
  );
}

export function RolesPanel() {
  const { load, reload } = useOrgForRoles();
  const [editingId, setEditingId] = useState<string | null>(null);
  const [drafting, setDrafting] = useState(false);

  if (load.status === 'loading') return <PanelSkeleton panels={3} />;
  if (load.status === 'failed') {
    return (
      <p className="settings-error-text" role="alert">
        {load.message}
      </p>
    );
  }

  const { roles } = load.org;
  const offered = offeredKeys(load.org.allCapabilities, allCapabilities);

  const remove = async (role: RoleView) => {
    const yes = await confirmDialog({
      title: `Delete the ${role.name || 'unnamed'} role?`,
      body: 'Members holding it drop back to plain member.',
      confirmLabel: 'Delete role',
      danger: true,
    });
    if (!yes) return;
    // A failed delete shows itself in the reloaded list: the role is still there.
    await apiDeleteRole(role.id).catch(() => undefined);
    await reload();
  };

  return (
    <div className="settings-stack">
      <div className="roles-intro">
        <p className="settings-muted">
          A role is a bundle of permissions on top of the member seat. Assign roles on the Team tab. Admins and the owner
          already hold every permission.
        </p>
        <button className="btn-primary roles-new" type="button" onClick={() => setDrafting(true)} disabled={drafting}>
          <PlusIcon size={16} />
          New role
        </button>
      </div>
      {roles.length === 0 && !drafting && <p className="settings-empty">{EMPTY_TEXT}</p>}
      {roles.map((role) =>
        editingId === role.id ? (
          <RoleEditor
            key={role.id}
            role={role}
            offered={offered}
            onCancel={() => setEditingId(null)}
            onSaved={() => {
              setEditingId(null);
              void reload();
            }}
          />
        ) : (
          <RoleCard key={role.id} role={role} onEdit={() => setEditingId(role.id)} onDelete={() => void remove(role)} />
        ),
      )}
      {drafting && (
        <RoleEditor
          offered={offered}
          onCancel={() => setDrafting(false)}
          onSaved={() => {
            setDrafting(false);
            void reload();
          }}
        />
      )}
    </div>
  );
}
